#include "app/document_elements.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace merivane {

namespace {

// Tags are ASCII names, so lowering ASCII letters keeps every byte's place.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are words of letters, digits and "_"; "/" begins a closing tag.
bool InWord(char lowered) {
    return (lowered >= 'a' && lowered <= 'z') || (lowered >= '0' && lowered <= '9') ||
           lowered == '_' || lowered == '/';
}

// A word is indexed by its first characters: far more than any name holds.
constexpr std::size_t kLongestWord = 64;

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Looks words up by view, so that a word already seen makes no string.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
        return std::hash<std::string_view>{}(word);
    }
};

}  // namespace

DocumentElements::DocumentElements(std::string text) : text_(std::move(text)) {
    std::unordered_map<std::string, std::size_t, WordHash, std::equal_to<>> firstPlace;
    char word[kLongestWord];
    for (std::size_t open = text_.find('<'); open != std::string::npos;
         open = text_.find('<', open + 1)) {
        std::size_t length = 0;
        for (std::size_t at = open + 1; at < text_.size() && length < kLongestWord; ++at) {
            const char lowered = LowerAscii(text_[at]);
            if (!InWord(lowered)) {
                break;
            }
            word[length++] = lowered;
        }
        const std::string_view found(word, length);
        if (length > 0 && firstPlace.find(found) == firstPlace.end()) {
            firstPlace.emplace(found, open);
        }
    }
    words_.assign(firstPlace.begin(), firstPlace.end());
    std::sort(words_.begin(), words_.end());
}

std::string_view DocumentElements::element(std::string_view name) const {
    return extract("<", "</", name);
}

std::string_view DocumentElements::property(std::string_view name) const {
    return extract("<_", "</_", name);
}

std::string_view DocumentElements::extract(std::string_view open, std::string_view close,
                                           std::string_view name) const {
    std::string lowerName(TrimBlanks(name));
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(), LowerAscii);
    const std::size_t start = find(std::string(open) + lowerName);
    const std::size_t end = find(std::string(close) + lowerName);
    if (start == std::string::npos || end == std::string::npos || end <= start) {
        return {};
    }
    return std::string_view(text_).substr(start, end - start);
}

std::size_t DocumentElements::find(std::string_view tag) const {
    const std::string_view word = tag.substr(1);
    if (word.empty() || word.size() > kLongestWord ||
        !std::all_of(word.begin(), word.end(), InWord)) {
        // A name no tag word can hold: the text is searched whole.
        const auto at = std::search(text_.begin(), text_.end(), tag.begin(), tag.end(),
                                    [](char c, char t) { return LowerAscii(c) == t; });
        return at == text_.end() ? std::string::npos : static_cast<std::size_t>(at - text_.begin());
    }
    // Every word that begins with `word` stands where the tag does.
    std::size_t first = std::string::npos;
    for (auto at =
             std::lower_bound(words_.begin(), words_.end(), word,
                              [](const auto&entry, std::string_view w) { return entry.first < w; });
         at != words_.end() && std::string_view(at->first).starts_with(word); ++at) {
        first = std::min(first, at->second);
    }
    return first;
}

std::string_view ElementValue(std::string_view element) {
    const std::size_t close = element.find('>');
    return close == std::string_view::npos ? element : element.substr(close + 1);
}

}  // namespace merivane
