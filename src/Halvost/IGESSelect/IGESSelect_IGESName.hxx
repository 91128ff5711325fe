// A signature of IGES entities by their short label (the label field of the
// directory entry, "IGES Name (Short Label)"): the label as stored, "" when
// there is none, "?" for an object that is not an IGES entity.  The text is
// the entity's own.
#ifndef IGESSelect_IGESName_HeaderFile
#define IGESSelect_IGESName_HeaderFile

#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_IGESName, IFSelect_Signature)

class IGESSelect_IGESName : public IFSelect_Signature
{
public:
  Standard_EXPORT IGESSelect_IGESName();

  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_IGESName)
};

#endif
