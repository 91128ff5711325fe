// A model modifier that sets the file name of the global section (parameter
// 4) to the name of the file being written, then reports the checks of the
// header.  When the context knows no file name, the former name is kept,
// with the warning "New File Name unknown, former one is kept".
#ifndef IGESSelect_UpdateFileName_HeaderFile
#define IGESSelect_UpdateFileName_HeaderFile

#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_UpdateFileName, IGESSelect_ModelModifier)

class IGESSelect_UpdateFileName : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_UpdateFileName();

  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;
  // "Updates IGES File Name to new current one".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_UpdateFileName)
};

#endif
