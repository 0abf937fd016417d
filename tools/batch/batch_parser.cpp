/*
 * Turns one batch line into a BatchCommand. splitWords records each word's start and end offsets
 * instead of copying it, so parseCopy can rebuild a source name from the original text with its
 * blanks. The first word chooses the command, with case ignored. Only COPY reads further words,
 * sorting one-letter switches from names.
 */
#include "tools/batch/batch_parser.h"

#include <cstddef>
#include <string>
#include <vector>

#include "platform/files.h"

namespace zorvik::batch {

namespace {

struct Word {
    std::size_t begin;
    std::size_t end;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view textOf(std::string_view line, Word word) {
    return line.substr(word.begin, word.end - word.begin);
}

// Spaces and tabs both separate words, and runs of them give no empty words: "copy  a b" gives
// [0,4), [6,7) and [8,9).
std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t position = 0;
    while (position < line.size()) {
        while (position < line.size() && isBlank(line[position]))
            ++position;
        std::size_t begin = position;
        while (position < line.size() && !isBlank(line[position]))
            ++position;
        // Trailing blanks leave position equal to begin, so no empty word is added.
        if (position > begin)
            words.push_back({begin, position});
    }
    return words;
}

// Only "/" followed by one ASCII letter is a switch; "/bb" or "/1" is a name.
bool isSwitch(std::string_view word) {
    return word.size() == 2 && word[0] == '/' &&
           ((word[1] >= 'a' && word[1] <= 'z') || (word[1] >= 'A' && word[1] <= 'Z'));
}

std::string withoutQuotes(std::string text) {
    // Quotes are removed only when both ends have one; a lone quote stays.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The source: the words in `names` but the last, with the blanks between neighbours as written
// and one blank where a switch stood between them.
std::string sourceText(std::string_view line, const std::vector<Word>& names,
                       const std::vector<bool>& switchBefore) {
    // parseCopy guarantees at least two names; the loop stops before the last one, which is the
    // destination.
    std::string source(textOf(line, names[0]));
    for (std::size_t i = 1; i + 1 < names.size(); ++i) {
        // For "copy my /b f.txt dest" this gives "my f.txt"; for "copy my   f.txt dest" the three
        // blanks are kept.
        if (switchBefore[i])
            source += ' ';
        else
            source += line.substr(names[i - 1].end, names[i].begin - names[i - 1].end);
        source += textOf(line, names[i]);
    }
    return source;
}

BatchCommand parseCopy(std::string_view line, const std::vector<Word>& words) {
    std::vector<Word> names;
    std::vector<bool> switchBefore;  // whether a switch stands between a name and the one before
    bool sawSwitch = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string_view word = textOf(line, words[i]);
        if (isSwitch(word)) {
            // Any letter other than b rejects the whole line, and the switch is reported as
            // written.
            if (!platform::equalsIgnoringCase(word, "/b"))
                return RejectedCommand{RejectedCommand::Reason::UnknownSwitch, std::string(word)};
            sawSwitch = true;
            continue;
        }
        // A switch before the first name is not recorded, since there is no earlier name to join
        // it to.
        switchBefore.push_back(sawSwitch && !names.empty());
        names.push_back(words[i]);
        sawSwitch = false;
    }
    // With zero names or one, the detail stays empty; the message is built from the line.
    if (names.size() < 2)
        return RejectedCommand{RejectedCommand::Reason::MissingName, ""};
    // Quotes are stripped after the source is joined, so "\"my file\"" split into two words comes
    // back as my file.
    return CopyCommand{withoutQuotes(sourceText(line, names, switchBefore)),
                       withoutQuotes(std::string(textOf(line, names.back())))};
}

}  // namespace

BatchCommand parseBatchLine(std::string_view line) {
    std::vector<Word> words = splitWords(line);
    if (words.empty())
        return BlankLine{};
    std::string_view command = textOf(line, words[0]);
    // The command is matched only as a whole first word, so "rem:" is an unknown command.
    if (platform::equalsIgnoringCase(command, "rem"))
        return RemarkCommand{};
    if (platform::equalsIgnoringCase(command, "pause"))
        return PauseCommand{};
    if (platform::equalsIgnoringCase(command, "copy"))
        return parseCopy(line, words);
    return RejectedCommand{RejectedCommand::Reason::UnknownCommand, ""};
}

}  // namespace zorvik::batch
