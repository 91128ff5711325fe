// A model modifier that raises the version flag of the global section to 9
// (IGES 5.1) when it is lower, then gives the section a date of last change
// (the current date) when it has none.  A model of version 5.1 or later is
// left as it is.  The checks of the header are reported only when they hold
// a fail.
#ifndef IGESSelect_SetVersion5_HeaderFile
#define IGESSelect_SetVersion5_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SetVersion5, IGESSelect_ModelModifier)

class IGESSelect_SetVersion5 : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_SetVersion5();

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;
  // "Update IGES Version in Global Section to 5.1".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SetVersion5)
};

#endif
