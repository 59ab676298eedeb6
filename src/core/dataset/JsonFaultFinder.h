// A reader of JSON text that takes every value, builds nothing and stops at
// the first fault: the dataset's and the project's syntax checks derive from
// it and say, in parse_error, what the fault is and where.
#pragma once

#include <nlohmann/json.hpp>

namespace vitrana {

class JsonFaultFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool key(string_t&) override { return true; }
};

}  // namespace vitrana
