// What a check, or a list of checks, holds; also used as a selection
// criterion.
#ifndef Interface_CheckStatus_HeaderFile
#define Interface_CheckStatus_HeaderFile

enum Interface_CheckStatus
{
  Interface_CheckOK,      // no fail, no warning
  Interface_CheckWarning, // warnings and no fail
  Interface_CheckFail,    // at least one fail
  Interface_CheckAny,     // as a criterion: anything
  Interface_CheckMessage, // as a criterion: at least one fail or warning
  Interface_CheckNoFail   // as a criterion: no fail
};

#endif
