// What a printer enforces beyond the syntax. It draws nothing.
#pragma once

#include <map>
#include <set>

#include "printer/decoder.h"

namespace host {

// Follows one session, an operator at a time, and keeps what is open, the graphics states and the
// downloaded fonts between calls. Use a new object for each session, and drop it after a throw,
// which can leave the state half changed.
class Interpreter {
public:
    // Throws PrinterError.
    void Run(const Operation& operation);

private:
    struct GraphicsState {
        bool rgb = true;
        bool hasCursor = false;
        bool hasPath = false;
        std::optional<std::string> font;
    };

    struct SoftFont {
        std::string header;
        std::set<unsigned> codes;
    };

    void FollowNesting(const std::string& name);
    void RunFontOperator(const Operation& operation);
    void RunPathOperator(const Operation& operation);
    void RunPaintOperator(const Operation& operation);
    void RunTextOperator(const Operation& operation);

    std::vector<std::string> open_;  // innermost last
    // Never empty, as the handlers take back() unasked.
    std::vector<GraphicsState> states_ = {{}};
    std::map<std::string, SoftFont> fonts_;
    // Set by BeginFontHeader and BeginChar, for the Reads that follow.
    std::string downloading_;
    std::set<double> patterns_;
};

}  // namespace host
