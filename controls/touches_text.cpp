#include "controls/touches_text.h"

#include "common/common.h"
#include "controls/key_names.h"

namespace {

constexpr size_t MostBytesShown = 40; // of a name the file gives, in its message

struct LineAction {
    Action action;
    int key; // 0: the line names no action
};

std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string quoted(const std::string& name)
{
    return "\"" + printable_excerpt(name, MostBytesShown) + "\"";
}

int action_from_name(const std::string& name)
{
    for (int action = 0; action < ActionCount; ++action)
        if (ascii_lower_case(name) == ActionNames[action])
            return action;
    return -1;
}

// One line, its end taken off, into its action; what is wrong with it, or
// nothing. A line of blanks or of a comment alone names no action.
std::string read_line(std::string line, LineAction& named)
{
    named = LineAction{WalkLeft, 0};
    if (line.size() > MostTouchesLineBytes)
        return "ligne trop longue, plus de " + std::to_string(MostTouchesLineBytes) + " octets";
    if (line.find('\0') != std::string::npos)
        return "caract\xE8re nul dans la ligne";
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty())
        return "";
    size_t equals = line.find('=');
    if (equals == std::string::npos)
        return "il manque le signe = entre l'action et la touche";
    std::string actionName = trimmed(line.substr(0, equals));
    std::string keyName = trimmed(line.substr(equals + 1));
    int action = action_from_name(actionName);
    if (action < 0)
        return "action inconnue " + quoted(actionName);
    int key = key_from_name(keyName);
    if (key == 0)
        return "touche inconnue " + quoted(keyName);
    named = LineAction{Action(action), key};
    return "";
}

}

TouchesReading read_touches_text(const std::string& text)
{
    TouchesReading reading{DefaultActionKeys, 0, ""};
    int lineOf[ActionCount] = {}; // the line that named each action, 0: none
    size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string content = text.substr(start, end - start);
        if (!content.empty() && content.back() == '\r')
            content.pop_back();
        start = end + 1;

        LineAction named;
        std::string problem = read_line(content, named);
        if (problem.empty() && named.key != 0 && lineOf[named.action] != 0)
            problem = "l'action " + std::string(ActionNames[named.action]) + " est d\xE9j\xE0 donn\xE9" "e ligne " +
                      int_to_text(lineOf[named.action]);
        if (!problem.empty())
            return TouchesReading{DefaultActionKeys, line, problem};
        if (named.key != 0) {
            reading.keys[named.action] = named.key;
            lineOf[named.action] = line;
        }
    }
    // A key may go to one action only, whether the text gives it or today's
    // keys do; of two lines that give one key, the later is the bad one.
    int firstBadLine = 0;
    for (int action = 0; action < ActionCount; ++action) {
        if (lineOf[action] == 0)
            continue;
        for (int other = 0; other < ActionCount; ++other) {
            bool clash = other != action && reading.keys[other] == reading.keys[action] &&
                         (lineOf[other] == 0 || lineOf[other] < lineOf[action]);
            if (clash && (firstBadLine == 0 || lineOf[action] < firstBadLine)) {
                firstBadLine = lineOf[action];
                reading.problem = "la touche " + key_name(reading.keys[action]) + " est d\xE9j\xE0 celle de l'action " +
                                  ActionNames[other];
            }
        }
    }
    if (firstBadLine != 0)
        return TouchesReading{DefaultActionKeys, firstBadLine, reading.problem};
    return reading;
}
