// A model modifier that sets one parameter of the global section, given by
// its number (1 to 26, in file order), to a text.
//
// The section is turned into its parameter list, the text replaces that of
// the parameter (whose kind is kept: a text parameter may be given with or
// without its Hollerith count, a void one, such as a delimiter holding its
// default, stays void and is skipped), and the section is rebuilt from the
// list.  Without a value: the warning "Set IGES Global Parameter, no value
// defined, ignored".  A number outside the list: the fail "Set IGES Global
// Parameter : Number <n> incorrect".  The check of the rebuilding goes to
// the context; the model keeps its former section when it holds a fail.
#ifndef IGESSelect_SetGlobalParameter_HeaderFile
#define IGESSelect_SetGlobalParameter_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SetGlobalParameter, IGESSelect_ModelModifier)

class IGESSelect_SetGlobalParameter : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT explicit IGESSelect_SetGlobalParameter(const Standard_Integer theNumParam);

  Standard_Integer GlobalNumber() const noexcept { return myNum; }
  // The handle is kept as it is (shared).
  void                                    SetValue(const Handle(TCollection_HAsciiString)& theText) { myVal = theText; }
  const Handle(TCollection_HAsciiString)& Value() const noexcept { return myVal; }

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;
  // "Set IGES Global Parameter (undefined)" without value, else "Set IGES
  // Global Parameter Number <n> to <value>".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SetGlobalParameter)

private:
  Standard_Integer                 myNum;
  Handle(TCollection_HAsciiString) myVal;
};

#endif
