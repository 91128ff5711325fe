/*
 * Converts between the parameter kinds of the interface and the value kinds of the base class. The
 * constructor converts once, and Type() converts the stored kind back at each call. The two
 * switches mirror each other, so a kind added to one needs its counterpart in the other.
 */
#include <Interface_TypedValue.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_TypedValue, MoniTool_TypedValue)

Interface_TypedValue::Interface_TypedValue(const Standard_CString    theName,
                                           const Interface_ParamType theType,
                                           const Standard_CString    theInit)
    : MoniTool_TypedValue(theName, ParamTypeToValueType(theType), theInit)
{
}

MoniTool_ValueType Interface_TypedValue::ParamTypeToValueType(const Interface_ParamType theType)
{
  switch (theType)
  {
    case Interface_ParamInteger: return MoniTool_ValueInteger;
    case Interface_ParamReal:    return MoniTool_ValueReal;
    case Interface_ParamIdent:   return MoniTool_ValueIdent;
    case Interface_ParamVoid:    return MoniTool_ValueVoid;
    case Interface_ParamText:    return MoniTool_ValueText;
    case Interface_ParamEnum:    return MoniTool_ValueEnum;
    // Kinds not listed merge here: a value built with one of them reports Interface_ParamMisc from
    // Type(), and which one it was is lost.
    default:                     return MoniTool_ValueMisc;
  }
}

Interface_ParamType Interface_TypedValue::ValueTypeToParamType(const MoniTool_ValueType theType)
{
  switch (theType)
  {
    case MoniTool_ValueInteger: return Interface_ParamInteger;
    case MoniTool_ValueReal:    return Interface_ParamReal;
    case MoniTool_ValueIdent:   return Interface_ParamIdent;
    case MoniTool_ValueVoid:    return Interface_ParamVoid;
    case MoniTool_ValueText:    return Interface_ParamText;
    case MoniTool_ValueEnum:    return Interface_ParamEnum;
    default:                    return Interface_ParamMisc;
  }
}
