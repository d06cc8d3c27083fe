#pragma once
// The refusals of the command the user gave: a command may set off handlers
// that open runs of their own (opening a document draws it with "Esegui",
// then places the numerals its boxes tick), and each of them is refused on
// the same boxes. The user is told the first refusal only; the next command is told
// again.

#include "ui/translator.h"

namespace merivane {

class Platform;

class CommandRefusals {
public:
    // Tells the refusal (TellRefusal), unless the command under way has told
    // one. Outside a command (a routine started on its own) every refusal is
    // told.
    void tell(Platform& platform, const Translator& translate, const char* refusal);

    // One command, for the length of its handler; a handler that runs within
    // another's is part of that command.
    class Command {
    public:
        explicit Command(CommandRefusals& refusals);
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        CommandRefusals& refusals_;
    };

private:
    int handlers_ = 0;  // the handlers under way: the command's and those it set off
    bool told_ = false;
};

}  // namespace merivane
