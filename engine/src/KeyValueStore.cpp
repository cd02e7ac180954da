#include "engine/KeyValueStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "engine/SaveWriter.h"

namespace engine {

namespace {

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// from_chars that also takes a leading '+'.
template <typename T>
std::from_chars_result parseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    return std::from_chars(b, e, out);
}

bool isWhole(const std::from_chars_result& r, const std::string& s) {
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseDouble(const std::string& s, double& out) { return isWhole(parseNumber(s, out), s); }

}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore instance;
    return instance;
}

bool KeyValueStore::get(const std::string& key, std::string& out) {
    return SaveWriter::getInstance().storeValue(key, out);
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    SaveWriter::getInstance().changeStore({{key, value}});
}

void KeyValueStore::deleteValueForKey(const std::string& key) {
    SaveWriter::getInstance().changeStore({{key, std::nullopt}});
}

bool KeyValueStore::flush() { return SaveWriter::getInstance().flush(); }

void KeyValueStore::beginBatch() {
    ++_batchDepth;
    SaveWriter::getInstance().beginGroup();
}

void KeyValueStore::endBatch() {
    if (_batchDepth == 0) {
        log("KeyValueStore: a batch ended that was never begun; ignored");
        return;
    }
    --_batchDepth;
    SaveWriter::getInstance().endGroup();
}

void KeyValueStore::close() { SaveWriter::getInstance().close(); }

void KeyValueStore::reset() {
    while (_batchDepth > 0) endBatch();
    close();
}

bool KeyValueStore::hasKey(const std::string& key) {
    std::string v;
    return get(key, v);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool def) {
    std::string v;
    if (!get(key, v)) return def;
    std::string t = lower(trimmed(v));
    if (t == "true" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "no" || t == "off" || t.empty()) return false;
    double d = 0;
    if (parseDouble(t, d)) return d != 0;
    return def;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int def) {
    std::string v;
    if (!get(key, v)) return def;
    std::string t = trimmed(v);
    long long i = 0;
    const std::from_chars_result asInteger = parseNumber(t, i);
    if (isWhole(asInteger, t)) return static_cast<int>(std::clamp<long long>(i, INT_MIN, INT_MAX));
    double d = 0;
    if (parseDouble(t, d) && !std::isnan(d))
        return static_cast<int>(std::clamp(std::trunc(d), double(INT_MIN), double(INT_MAX)));
    if (asInteger.ec == std::errc()) return static_cast<int>(std::clamp<long long>(i, INT_MIN, INT_MAX));
    std::string l = lower(t);
    if (l == "true") return 1;
    if (l == "false") return 0;
    return def;
}

float KeyValueStore::getFloatForKey(const std::string& key, float def) {
    std::string v;
    if (!get(key, v)) return def;
    std::string t = trimmed(v);
    float f = 0;
    if (isWhole(parseNumber(t, f), t)) return f;
    double d = 0;
    if (parseDouble(t, d)) return static_cast<float>(d);
    std::string l = lower(t);
    if (l == "true") return 1.0f;
    if (l == "false") return 0.0f;
    return def;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& def) {
    std::string v;
    return get(key, v) ? v : def;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    set(key, ec == std::errc() ? std::string(buf, p) : std::to_string(value));
}

}  // namespace engine
