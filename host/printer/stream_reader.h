// Plays the printer: reads a whole job, and says what is wrong with it.
#pragma once

#include "printer/decoder.h"

namespace host {

struct PrintedJob {
    std::string error;             // empty when a printer would print the job
    std::vector<std::string> pjl;  // each with its line ending, up to ENTER LANGUAGE
    std::vector<Operation> operations;

    std::vector<Operation> All(std::string_view name) const;
};

PrintedJob ReadJob(std::string_view spool);

}  // namespace host
