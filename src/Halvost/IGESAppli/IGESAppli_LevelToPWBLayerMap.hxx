// The level-to-layer map (IGES type 406, form 24) of a printed wiring
// board: for each definition, an exchange-file level number, a native level
// identification, a physical layer number and an exchange-file level
// identification, after the number of property values (kept as given).  A
// map without definitions holds no lists.
#ifndef IGESAppli_LevelToPWBLayerMap_HeaderFile
#define IGESAppli_LevelToPWBLayerMap_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_LevelToPWBLayerMap, IGESData_IGESEntity)

class IGESAppli_LevelToPWBLayerMap : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_LevelToPWBLayerMap();

  // Stores the values (handles, not copies); type 406, form 24.  Unless the
  // four lists are all null, or all start at 1 with the length of the first,
  // raises Standard_DimensionMismatch "IGESAppli_LevelToPWBLayerMap: Init".
  Standard_EXPORT void Init(const Standard_Integer                         theNbPropVal,
                            const Handle(TColStd_HArray1OfInteger)&        theExchFileLevelNumber,
                            const Handle(Interface_HArray1OfHAsciiString)& theNativeLevel,
                            const Handle(TColStd_HArray1OfInteger)&        thePhysLayerNumber,
                            const Handle(Interface_HArray1OfHAsciiString)& theExchFileLevelIdent);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Integer NbLevelToLayerDefs() const noexcept
  {
    return myExchangeFileLevelNumber.IsNull() ? 0 : myExchangeFileLevelNumber->Length();
  }

  // By definition; Standard_OutOfRange outside 1..NbLevelToLayerDefs.
  Standard_EXPORT Standard_Integer                 ExchangeFileLevelNumber(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) NativeLevel(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                 PhysicalLayerNumber(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) ExchangeFileLevelIdent(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESAppli_LevelToPWBLayerMap)

private:
  Standard_Integer                        myNbPropertyValues = 0;
  Handle(TColStd_HArray1OfInteger)        myExchangeFileLevelNumber;
  Handle(Interface_HArray1OfHAsciiString) myNativeLevel;
  Handle(TColStd_HArray1OfInteger)        myPhysicalLayerNumber;
  Handle(Interface_HArray1OfHAsciiString) myExchangeFileLevelIdent;
};

#endif
