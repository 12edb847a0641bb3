// The frame of a job: PJL lines, then one PCL XL session.
#include "printer/stream_reader.h"

#include <algorithm>

#include "printer/interpreter.h"

namespace host {
namespace {

// Splits a spool into its PJL lines and its PCL XL operators, and checks both. ReadJob calls
// ReadPjl and then ReadSession on one view, from which each removes what it has read, so their
// order matters. Whatever was read before a fault stays in the job beside the error text.
constexpr std::string_view kExitLanguage = "\x1B%-12345X";

// On a mismatch the view is left as it was, so the caller can try something else.
bool Take(std::string_view& bytes, std::string_view expected) {
    if (!bytes.starts_with(expected)) return false;
    bytes.remove_prefix(expected.size());
    return true;
}

// A command, with at most one quoted value, which ends the line.
void CheckPjlLine(std::string_view line) {
    // ReadPjl cuts each line just after its '\n', so there is at least one byte to remove. A '\r'
    // anywhere else fails as a control character.
    line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    const auto quotes = std::count(line.begin(), line.end(), '"');
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
    if (!line.starts_with("@PJL ") || std::any_of(line.begin(), line.end(), isControl) ||
        (quotes != 0 && (quotes != 2 || line.back() != '"'))) {
        throw PrinterError("a malformed PJL line: " + std::string(line));
    }
}

void ReadPjl(std::string_view& bytes, PrintedJob& job) {
    if (!Take(bytes, kExitLanguage)) throw PrinterError("the job does not begin with an exit");
    while (!Take(bytes, "@PJL ENTER LANGUAGE=PCLXL\n")) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) throw PrinterError("the job never enters PCL XL");
        // Stored before it is checked, so a malformed line is still in job.pjl.
        CheckPjlLine(job.pjl.emplace_back(bytes.substr(0, end + 1)));
        bytes.remove_prefix(end + 1);
    }
}

void ReadSession(std::string_view& bytes, PrintedJob& job) {
    if (!Take(bytes, ") PCL XL;3;0\n")) throw PrinterError("IllegalStreamHeader");
    Interpreter interpreter;
    do {
        // The operator is stored before it runs, so a refused one is the last in the list. If
        // decoding fails, the last is the one before, hence "at or after" in ReadJob.
        interpreter.Run(job.operations.emplace_back(DecodeOperation(bytes)));
    } while (job.operations.back().name != "EndSession");
    if (bytes != kExitLanguage) throw PrinterError("the job does not end with its session");
}

}  // namespace

std::vector<Operation> PrintedJob::All(std::string_view name) const {
    std::vector<Operation> found;
    std::copy_if(operations.begin(), operations.end(), std::back_inserter(found),
                 [&](const Operation& operation) { return operation.name == name; });
    return found;
}

PrintedJob ReadJob(std::string_view spool) {
    PrintedJob job;
    try {
        ReadPjl(spool, job);
        ReadSession(spool, job);
    } catch (const PrinterError& error) {
        job.error = error.what();
        if (!job.operations.empty())
            job.error += " (at or after " + job.operations.back().name + ")";
    }
    return job;
}

}  // namespace host
