// The artwork stackup (IGES type 406, form 25) of a printed wiring board: an
// identification text and a list of level numbers, after the number of
// property values (kept as given, never compared with the list).  An entity
// without level numbers holds no list.
#ifndef IGESAppli_PWBArtworkStackup_HeaderFile
#define IGESAppli_PWBArtworkStackup_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_PWBArtworkStackup, IGESData_IGESEntity)

class IGESAppli_PWBArtworkStackup : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_PWBArtworkStackup();

  // Stores the values (handles, not copies); type 406, form 25.  A level
  // list not starting at 1 raises Standard_DimensionMismatch
  // "IGESAppli_PWBArtworkStackup : Init"; a null list means none.
  Standard_EXPORT void Init(const Standard_Integer                  theNbPropVal,
                            const Handle(TCollection_HAsciiString)& theArtIdent,
                            const Handle(TColStd_HArray1OfInteger)& theLevelNumbers);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  const Handle(TCollection_HAsciiString)& Identification() const noexcept { return myArtworkStackupIdent; }
  Standard_Integer NbLevelNumbers() const noexcept { return myLevelNumbers.IsNull() ? 0 : myLevelNumbers->Length(); }

  // Standard_OutOfRange outside 1..NbLevelNumbers.
  Standard_EXPORT Standard_Integer LevelNumber(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESAppli_PWBArtworkStackup)

private:
  Standard_Integer                 myNbPropertyValues = 0;
  Handle(TCollection_HAsciiString) myArtworkStackupIdent;
  Handle(TColStd_HArray1OfInteger) myLevelNumbers;
};

#endif
