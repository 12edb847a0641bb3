// A driver, a queue and a job in Wine's own spooler.
#pragma once

#include "queue.h"

namespace host {

// Installs the driver with the DLLs of the Windows build, and answers the plug-in's new path.
WideString InstallDriver(const WideString& buildDirectory);

// A queue that exists for one job.
class SpooledJob {
public:
    SpooledJob(Queue queue, const WideString& documentName);
    ~SpooledJob();
    SpooledJob(const SpooledJob&) = delete;
    SpooledJob& operator=(const SpooledJob&) = delete;

    Job job;
};

}  // namespace host
