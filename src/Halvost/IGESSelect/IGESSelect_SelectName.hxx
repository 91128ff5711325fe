// Keeps the IGES entities that bear a name: the entity's name value equals
// the wanted name once trailing blanks are ignored on either side (exact
// otherwise, case included).  Without a wanted name nothing is kept.
#ifndef IGESSelect_SelectName_HeaderFile
#define IGESSelect_SelectName_HeaderFile

#include <IFSelect_SelectExtract.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectName, IFSelect_SelectExtract)

class IGESSelect_SelectName : public IFSelect_SelectExtract
{
public:
  IGESSelect_SelectName() = default;

  // The name is shared, not copied; null allowed.
  void                                    SetName(const Handle(TCollection_HAsciiString)& theName) { myName = theName; }
  const Handle(TCollection_HAsciiString)& Name() const noexcept { return myName; }

  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer                  theRank,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;

  // "IGES Entity, Name : <name>", or "IGES Entity, Name : (undefined)".
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectName)

private:
  Handle(TCollection_HAsciiString) myName;
};

#endif
