#pragma once

// How the project file's reader takes a JSON object apart: each known
// field read once and erased, so that what is left is what the program
// does not know, and a refusal that names the field it is at.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vitrana::projectjson {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

// What is wrong with a file, and the value it is wrong at.
struct Refusal {
    Pointer at;
    std::string what;
};

// A field as a message names it: "criteria.cost.threshold", "shortlist[2]".
std::string fieldName(const Pointer& at);

[[noreturn]] void refuse(const Pointer& at, std::string what);

bool hasControlCharacter(std::string_view text);

// A figure as the shortest text that reads back to it: a whole one without
// a fraction ("3", not "3.0").
Json figureJson(double value);

// Reads the known fields of an object, each at most once, and erases them,
// so that what is left is what the program does not know.
class Fields {
public:
    Fields(Json& object, Pointer at) : m_object(object), m_at(std::move(at))
    {
        if (!m_object.is_object())
            refuse(m_at, fieldName(m_at) + " should be an object");
    }

    bool has(const std::string& key) const { return m_object.contains(key); }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> names;
        for (const auto& [key, value] : m_object.items())
            names.push_back(key);
        return names;
    }
    Pointer at(const std::string& key) const { return m_at / key; }

    std::string text(const std::string& key, std::string fallback, bool lineBreaks = false)
    {
        Json value = take(key);
        if (value.is_null())
            return fallback;
        if (!value.is_string())
            refuse(at(key), fieldName(at(key)) + " should be a text");
        std::string result = value.get<std::string>();
        if (!lineBreaks && hasControlCharacter(result))
            refuse(at(key), fieldName(at(key)) + " holds a line break or another control character");
        return result;
    }
    bool flag(const std::string& key, bool fallback)
    {
        Json value = take(key);
        if (value.is_null())
            return fallback;
        if (!value.is_boolean())
            refuse(at(key), fieldName(at(key)) + " should be true or false");
        return value.get<bool>();
    }
    double number(const std::string& key)
    {
        Json value = required(key);
        if (!value.is_number())
            refuse(at(key), fieldName(at(key)) + " should be a number");
        return value.get<double>();
    }
    Json required(const std::string& key)
    {
        Json value = take(key);
        if (value.is_null())
            refuse(m_at, fieldName(m_at) + " lacks \"" + key + "\"");
        return value;
    }
    // The member itself, left in place to be read by a Fields of its own.
    Json* member(const std::string& key) { return m_object.contains(key) ? &m_object[key] : nullptr; }
    void erase(const std::string& key) { m_object.erase(key); }

private:
    Json take(const std::string& key)
    {
        auto it = m_object.find(key);
        if (it == m_object.end())
            return nullptr;
        Json value = std::move(it.value());
        m_object.erase(it);
        return value;
    }

    Json& m_object;
    Pointer m_at;
};

}  // namespace vitrana::projectjson
