// Keeps the IGES entities whose blank status is visible (0).
#ifndef IGESSelect_SelectVisibleStatus_HeaderFile
#define IGESSelect_SelectVisibleStatus_HeaderFile

#include <IFSelect_SelectExtract.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectVisibleStatus, IFSelect_SelectExtract)

class IGESSelect_SelectVisibleStatus : public IFSelect_SelectExtract
{
public:
  // The class adds no field, so there is nothing to set before use.
  IGESSelect_SelectVisibleStatus() = default;

  // The answer depends on theEnt alone; a null or non-IGES entity is refused.
  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer                  theRank,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;

  // "IGES Entity, Status Visible"
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  // Pairs with IMPLEMENT_STANDARD_RTTI in the source file, which has to name the same base class.
  DEFINE_STANDARD_RTTI(IGESSelect_SelectVisibleStatus)
};

#endif
