// A typed value whose kind is given as an Interface_ParamType: the field
// values of the editors.  The kinds map by code to MoniTool_ValueType
// (integer 1, real 2, entity 3, void 4, text 5, enumeration 6; anything else
// is miscellaneous).
#ifndef Interface_TypedValue_HeaderFile
#define Interface_TypedValue_HeaderFile

#include <Interface_ParamType.hxx>
#include <MoniTool_TypedValue.hxx>

DEFINE_STANDARD_HANDLE(Interface_TypedValue, MoniTool_TypedValue)

class Interface_TypedValue : public MoniTool_TypedValue
{
public:
  Standard_EXPORT Interface_TypedValue(const Standard_CString    theName,
                                       const Interface_ParamType theType = Interface_ParamText,
                                       const Standard_CString    theInit = "");

  Interface_ParamType Type() const noexcept { return ValueTypeToParamType(ValueType()); }

  Standard_EXPORT static MoniTool_ValueType  ParamTypeToValueType(const Interface_ParamType theType);
  Standard_EXPORT static Interface_ParamType ValueTypeToParamType(const MoniTool_ValueType theType);

  DEFINE_STANDARD_RTTI(Interface_TypedValue)
};

#endif
