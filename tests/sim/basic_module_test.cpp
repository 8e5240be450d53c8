// aolib.bas, the Basic module of Declare statements: every routine of the
// driver's tables declared once, as a Sub or a Function of the right type,
// with its arguments in the tables' order and of their kinds' Basic types
// (texts ByVal As String, numbers, flags, windows and controls Long, seconds
// Double, a text result's buffer and size last, the repeated keys the first
// element of a Long array and its count). The check reads the module as
// Basic would, so that a module that drifted from the tables fails.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace aol {
namespace {

struct Declaration {
    bool function = false;
    std::vector<std::string> parameters;  // "ByVal name As Type"
    std::string returns;                  // "Long", "Double"; empty for a Sub
};

// Every "Public Declare" line of the module, by routine name; a name
// declared more than once is listed in twice.
std::map<std::string, Declaration> Declarations(const std::string& module,
                                                std::vector<std::string>* twice) {
    std::map<std::string, Declaration> found;
    std::istringstream lines(module);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string publicWord, declare, kind, name, lib, dll;
        if (!(words >> publicWord >> declare) || publicWord != "Public" || declare != "Declare")
            continue;
        words >> kind >> name >> lib >> dll;
        Declaration d;
        d.function = kind == "Function";
        const std::size_t open = line.find('('), close = line.rfind(')');
        std::string inside = open != std::string::npos && close > open
                                 ? line.substr(open + 1, close - open - 1)
                                 : std::string("?");
        for (std::size_t start = 0; !inside.empty();) {
            const std::size_t comma = inside.find(", ", start);
            d.parameters.push_back(inside.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 2;
        }
        const std::string tail = close == std::string::npos ? "" : line.substr(close + 1);
        if (tail.rfind(" As ", 0) == 0) d.returns = tail.substr(4);
        if (lib != "Lib" || dll != "\"aolib.dll\"") d.returns += " (not of aolib.dll)";
        if (!found.emplace(name, d).second) twice->push_back(name);
    }
    return found;
}

std::string BasicType(driver::Kind kind) {
    switch (kind) {
        case driver::Kind::Text: return "String";
        case driver::Kind::Seconds: return "Double";
        default: return "Long";
    }
}

// What is wrong with the module against the tables; empty when nothing is.
std::vector<std::string> BasicProblems(const std::string& module) {
    std::vector<std::string> problems, twice;
    std::map<std::string, Declaration> declared = Declarations(module, &twice);
    for (const std::string& name : twice) problems.push_back(name + ": declared more than once");
    for (const driver::Routine* r : driver::AllRoutines()) {
        auto it = declared.find(r->name);
        if (it == declared.end()) {
            problems.push_back(std::string(r->name) + ": not declared");
            continue;
        }
        const Declaration& d = it->second;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < r->kinds.size(); ++i) {
            const std::string name = r->names[i];
            if (r->repeatsLast && i + 1 == r->kinds.size()) {
                expected.push_back("ByRef " + name + " As Long");
                expected.push_back("ByVal " + name + "Count As Long");
            } else {
                expected.push_back("ByVal " + name + " As " + BasicType(r->kinds[i]));
            }
        }
        const bool text = r->returns == driver::Returns::Text ||
                          r->returns == driver::Returns::TextInPlace;
        if (text) {
            expected.push_back("ByVal out As String");
            expected.push_back("ByVal outSize As Long");
        }
        if (d.parameters != expected) {
            std::string got;
            for (const std::string& p : d.parameters) got += "[" + p + "]";
            problems.push_back(std::string(r->name) + ": arguments " + got);
        }
        const bool function = r->returns != driver::Returns::Nothing;
        const std::string returns =
            !function ? "" : r->returns == driver::Returns::Seconds ? "Double" : "Long";
        if (d.function != function || d.returns != returns) {
            problems.push_back(std::string(r->name) + ": returns \"" + d.returns + "\"");
        }
        declared.erase(it);
    }
    // The library's own function beside the routines.
    auto own = declared.find("GetLastTextResult");
    if (own == declared.end()) {
        problems.push_back("GetLastTextResult: not declared");
    } else {
        if (!own->second.function || own->second.returns != "Long" ||
            own->second.parameters !=
                std::vector<std::string>{"ByVal out As String", "ByVal outSize As Long"}) {
            problems.push_back("GetLastTextResult: not a Long function of out and outSize");
        }
        declared.erase(own);
    }
    for (const auto& extra : declared) problems.push_back(extra.first + ": no routine of the tables");
    return problems;
}

std::string ShippedModule() {
    std::ifstream in(AOL_SOURCE_DIR "/src/dll/aolib.bas", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The module with the first line holding `from` changed to `to`.
std::string Drifted(std::string module, const std::string& from, const std::string& to) {
    const std::size_t at = module.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) module.replace(at, from.size(), to);
    return module;
}

TEST(BasicModuleTest, DeclaresEveryRoutineOnceWithTheTablesArguments) {
    const std::string module = ShippedModule();
    ASSERT_FALSE(module.empty());
    EXPECT_EQ(BasicProblems(module), std::vector<std::string>());
}

TEST(BasicModuleTest, AModuleThatDriftedFromTheTablesFails) {
    const std::string module = ShippedModule();
    const std::string getLine =
        "Public Declare Function GetLine Lib \"aolib.dll\" (ByVal text As String, ByVal n As "
        "Long, ByVal out As String, ByVal outSize As Long) As Long\r\n";
    ASSERT_NE(module.find(getLine), std::string::npos);
    const std::string drifts[] = {
        Drifted(module, getLine, ""),  // missing
        Drifted(module, getLine, getLine + getLine),  // twice
        Drifted(module, "(ByVal text As String, ByVal n As Long, ByVal out",
                "(ByVal n As Long, ByVal text As String, ByVal out"),  // order
        Drifted(module, "ByVal seconds As Double", "ByVal seconds As Long"),  // kind
        Drifted(module, "ByRef keys As Long", "ByVal keys As Long"),  // the array
        Drifted(module, "Public Declare Sub ChatSend", "Public Declare Function ChatSend"),
        module + "Public Declare Sub NoSuchRoutine Lib \"aolib.dll\" ()\r\n",
    };
    for (const std::string& drifted : drifts) EXPECT_FALSE(BasicProblems(drifted).empty());
}

}  // namespace
}  // namespace aol
