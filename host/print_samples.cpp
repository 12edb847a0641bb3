// Prints the sample jobs through the native build: print_samples DIRECTORY
#include <cstdio>

#include "samples.h"
#include "system/system.h"

// Prints each sample with its own system, job and plug-in object, then saves the spool stream. A
// failure does not end the run, since `&=` still makes both calls, but it turns the exit code to
// 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: print_samples DIRECTORY\n", stderr);
        return 2;
    }
    bool allPrinted = true;
    for (const host::Sample& sample : host::AllSamples()) {
        host::System system;
        system.spooler.queue = sample.queue;
        host::Job job = system.StartJob(sample.documentName);
        host::Driver driver(host::kLinkedPlugin);
        allPrinted &= host::PrintSample(sample, driver, job);
        allPrinted &= host::SaveSample(argv[1], sample.name, job.spool);
    }
    return allPrinted ? 0 : 1;
}
