/*
 * Creates a sentence record through the shared record helper and stores the id it is given.
 */
#include "Manager/Sentence.h"

#include "Manager/Records.h"

Sentence* Sentence::createWithSentenceId(const std::string& id) {
    return createRecord(&Sentence::initWithSentenceId, id);
}

bool Sentence::initWithSentenceId(const std::string& sentenceId) {
    if (!engine::Node::init()) return false;
    id = sentenceId;
    return true;
}
