// Kinds of value a typed value holds.
//
// The first seven follow the codes of Interface_ParamType (0 to 6), so that
// the two convert by value.
#ifndef MoniTool_ValueType_HeaderFile
#define MoniTool_ValueType_HeaderFile

enum MoniTool_ValueType
{
  MoniTool_ValueMisc    = 0, // any text, not interpreted
  MoniTool_ValueInteger = 1, // a decimal integer, with optional bounds
  MoniTool_ValueReal    = 2, // a real, with optional bounds
  MoniTool_ValueIdent   = 3, // the label of an entity
  MoniTool_ValueVoid    = 4, // no value
  MoniTool_ValueText    = 5, // any text, with an optional maximum length
  MoniTool_ValueEnum    = 6  // one of a list of named cases, each with a number
};

#endif
