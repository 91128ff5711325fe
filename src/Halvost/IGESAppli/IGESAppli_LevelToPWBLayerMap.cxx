#include <IGESAppli_LevelToPWBLayerMap.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_LevelToPWBLayerMap, IGESData_IGESEntity)

IGESAppli_LevelToPWBLayerMap::IGESAppli_LevelToPWBLayerMap() {}

void IGESAppli_LevelToPWBLayerMap::Init(const Standard_Integer                         theNbPropVal,
                                        const Handle(TColStd_HArray1OfInteger)&        theExchFileLevelNumber,
                                        const Handle(Interface_HArray1OfHAsciiString)& theNativeLevel,
                                        const Handle(TColStd_HArray1OfInteger)&        thePhysLayerNumber,
                                        const Handle(Interface_HArray1OfHAsciiString)& theExchFileLevelIdent)
{
  Standard_Boolean anOk;
  if (theExchFileLevelNumber.IsNull())
    anOk = theNativeLevel.IsNull() && thePhysLayerNumber.IsNull() && theExchFileLevelIdent.IsNull();
  else
  {
    const Standard_Integer aNb = theExchFileLevelNumber->Length();
    anOk                       = theExchFileLevelNumber->Lower() == 1 && IGESAppli_Lists::FromOne(theNativeLevel, aNb)
      && IGESAppli_Lists::FromOne(thePhysLayerNumber, aNb) && IGESAppli_Lists::FromOne(theExchFileLevelIdent, aNb);
  }
  if (!anOk)
    throw Standard_DimensionMismatch("IGESAppli_LevelToPWBLayerMap: Init");
  myNbPropertyValues        = theNbPropVal;
  myExchangeFileLevelNumber = theExchFileLevelNumber;
  myNativeLevel             = theNativeLevel;
  myPhysicalLayerNumber     = thePhysLayerNumber;
  myExchangeFileLevelIdent  = theExchFileLevelIdent;
  InitTypeAndForm(406, 24);
}

Standard_Integer IGESAppli_LevelToPWBLayerMap::ExchangeFileLevelNumber(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myExchangeFileLevelNumber, theIndex);
}

Handle(TCollection_HAsciiString) IGESAppli_LevelToPWBLayerMap::NativeLevel(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myNativeLevel, theIndex);
}

Standard_Integer IGESAppli_LevelToPWBLayerMap::PhysicalLayerNumber(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myPhysicalLayerNumber, theIndex);
}

Handle(TCollection_HAsciiString) IGESAppli_LevelToPWBLayerMap::ExchangeFileLevelIdent(
  const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myExchangeFileLevelIdent, theIndex);
}
