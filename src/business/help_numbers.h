#pragma once
// The help numbers of the home business ledger's questions and pick lists;
// its menus and forms carry theirs in their tables. The main program's help
// file has a topic for each.

namespace tallyup {

// Every yes/no question of the ledger shares the one topic of such questions.
inline constexpr int kModifyProjectHelp = 15;
// The journal correction form has no code lists: a topic of its own.
inline constexpr int kJournalCorrectionHelp = 39;
inline constexpr int kBusinessFileHelp = 57;
inline constexpr int kProjectListHelp = 59;
inline constexpr int kLedgerAccountHelp = 77;
inline constexpr int kPeriodDateHelp = 78;
// The income statement's project and the bill's project.
inline constexpr int kProjectQuestionHelp = 79;
inline constexpr int kSheetDateHelp = 80;
inline constexpr int kStatementDateHelp = 81;
inline constexpr int kItemCountHelp = 82;
inline constexpr int kStatementNumberHelp = 83;
inline constexpr int kAccountListHelp = 85;
inline constexpr int kAccountKindHelp = 86;

}  // namespace tallyup
