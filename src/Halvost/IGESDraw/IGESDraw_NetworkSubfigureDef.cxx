#include <IGESDraw_NetworkSubfigureDef.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_NetworkSubfigureDef, IGESData_IGESEntity)

IGESDraw_NetworkSubfigureDef::IGESDraw_NetworkSubfigureDef()
    : myDepth(0),
      myTypeFlag(0)
{
}

void IGESDraw_NetworkSubfigureDef::Init(const Standard_Integer                        theDepth,
                                        const Handle(TCollection_HAsciiString)&       theName,
                                        const Handle(IGESData_HArray1OfIGESEntity)&   theEntities,
                                        const Standard_Integer                        theTypeFlag,
                                        const Handle(TCollection_HAsciiString)&       theDesignator,
                                        const Handle(IGESGraph_TextDisplayTemplate)&  theTemplate,
                                        const Handle(IGESDraw_HArray1OfConnectPoint)& thePointEntities)
{
  // Every list given is tested, with or without connect points.
  if (!IGESDraw_AssocHelpers::StartsAtOne(thePointEntities) || !IGESDraw_AssocHelpers::StartsAtOne(theEntities))
    throw Standard_DimensionMismatch("IGESDraw_NetworkSubfigureDef : Init");
  myDepth         = theDepth;
  myName          = theName;
  myEntities      = theEntities;
  myTypeFlag      = theTypeFlag;
  myDesignator    = theDesignator;
  myTemplate      = theTemplate;
  myPointEntities = thePointEntities;
  InitTypeAndForm(320, 0);
}

Standard_Integer IGESDraw_NetworkSubfigureDef::NbEntities() const { return IGESData_ToolHelpers::Length(myEntities); }

Handle(IGESData_IGESEntity) IGESDraw_NetworkSubfigureDef::Entity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myEntities, theIndex);
}

Standard_Integer IGESDraw_NetworkSubfigureDef::NbPointEntities() const
{
  return IGESData_ToolHelpers::Length(myPointEntities);
}

Standard_Boolean IGESDraw_NetworkSubfigureDef::HasPointEntity(const Standard_Integer theIndex) const
{
  return !myPointEntities.IsNull() && !myPointEntities->Value(theIndex).IsNull();
}

Handle(IGESDraw_ConnectPoint) IGESDraw_NetworkSubfigureDef::PointEntity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myPointEntities, theIndex);
}
