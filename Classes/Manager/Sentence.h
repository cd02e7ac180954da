#pragma once
// A sentence of the sentence table, named by its id; the text comes from SentenceManager.
#include <string>
#include "engine/Node.h"

class Sentence : public engine::Node {
public:
    static Sentence* createWithSentenceId(const std::string& id);
    bool initWithSentenceId(const std::string& id);
    std::string getTypeName() const override { return "Sentence"; }
    const std::string& getId() const { return id; }

private:
    std::string id;
};
