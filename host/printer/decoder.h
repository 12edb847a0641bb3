// The syntax of PCL XL, written from the format and apart from the plug-in's encoders.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What would end the job with an error page, or spoil a page.
struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AttributeValue {
    std::string name;
    unsigned type;  // its tag
    std::vector<double> numbers;
};

struct Operation {
    std::string name;
    std::vector<AttributeValue> attributes;
    std::optional<std::string> data;

    const AttributeValue* Find(std::string_view attribute) const;
    double Number(std::string_view attribute, std::size_t index = 0) const;
    std::string Bytes(std::string_view attribute) const;

    // The name, then the values in their order: "SetCursor 100,-2". Names are shown as text.
    std::string Describe() const;
};

// Takes one operator, with its attributes and embedded data, off the front of `bytes`.
Operation DecodeOperation(std::string_view& bytes);

}  // namespace host
