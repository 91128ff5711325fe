#include <IGESDimen_ToolDimensionedGeometry.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolDimensionedGeometry::ReadOwnParams(const Handle(IGESDimen_DimensionedGeometry)& theEnt,
                                                      const Handle(IGESData_IGESReaderData)&       theIR,
                                                      IGESData_ParamReader&                        thePR) const
{
  const Standard_Integer               aNbDims = aSup::ReadIntegerValue(thePR, "Number of Dimensions");
  Standard_Integer                     aNb     = 0;
  const Standard_Boolean               aCount  = thePR.ReadInteger(thePR.Current(), "number of entities", aNb);
  const Handle(IGESData_IGESEntity)    aDimen  = aSup::ReadAny(thePR, theIR, "Dimension Entity");
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (!aCount)
    aNb = 0;
  if (aNb > 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Geometry Entities", aNb, aList);
  else if (!aCount || aNb < 0)
    IGESData_ToolHelpers::LosePlace(thePR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbDims, aDimen, aList);
}

void IGESDimen_ToolDimensionedGeometry::WriteOwnParams(const Handle(IGESDimen_DimensionedGeometry)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  aSup::Send(theIW, theEnt->NbDimensions(), theEnt->NbGeometryEntities(), theEnt->DimensionEntity());
  for (Standard_Integer i = 1; i <= theEnt->NbGeometryEntities(); ++i)
    theIW.Send(theEnt->GeometryEntity(i));
}

void IGESDimen_ToolDimensionedGeometry::OwnShared(const Handle(IGESDimen_DimensionedGeometry)& theEnt,
                                                  Interface_EntityIterator&                    theIter) const
{
  theIter.GetOneItem(theEnt->DimensionEntity());
  for (Standard_Integer i = 1; i <= theEnt->NbGeometryEntities(); ++i)
    theIter.GetOneItem(theEnt->GeometryEntity(i));
}

// A new list of theMap of each geometry entity of theEnt; null without
// any.
template <class TheMap>
static Handle(IGESData_HArray1OfIGESEntity) geometries(const IGESDimen_DimensionedGeometry& theEnt, TheMap&& theMap)
{
  const Standard_Integer               aNb = theEnt.NbGeometryEntities();
  Handle(IGESData_HArray1OfIGESEntity) aRes;
  if (aNb > 0)
  {
    aRes = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aRes->SetValue(i, theMap(theEnt.GeometryEntity(i)));
  }
  return aRes;
}

Standard_Boolean
IGESDimen_ToolDimensionedGeometry::OwnCorrect(const Handle(IGESDimen_DimensionedGeometry)& theEnt) const
{
  if (theEnt->NbDimensions() == 1)
    return Standard_False;
  theEnt->Init(1, theEnt->DimensionEntity(),
               geometries(*theEnt, [](const Handle(IGESData_IGESEntity)& theGeom) { return theGeom; }));
  return Standard_True;
}

IGESData_DirChecker IGESDimen_ToolDimensionedGeometry::DirChecker(const Handle(IGESDimen_DimensionedGeometry)&) const
{
  IGESData_DirChecker aDC(402, 13);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDimen_ToolDimensionedGeometry::OwnCheck(const Handle(IGESDimen_DimensionedGeometry)& theEnt,
                                                 const Interface_ShareTool&,
                                                 Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbDimensions() != 1)
    theCheck->AddFail("NbDimensions != 1");
  if (theEnt->UseFlag() > 3)
    theCheck->AddFail("Incorrect UseFlag");
}

void IGESDimen_ToolDimensionedGeometry::OwnCopy(const Handle(IGESDimen_DimensionedGeometry)& theFrom,
                                                const Handle(IGESDimen_DimensionedGeometry)& theTo,
                                                Interface_CopyTool&                          theTC) const
{
  theTo->Init(theFrom->NbDimensions(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->DimensionEntity(), theTC),
              geometries(*theFrom, [&theTC](const Handle(IGESData_IGESEntity)& theGeom)
                         { return IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theGeom, theTC); }));
}

void IGESDimen_ToolDimensionedGeometry::OwnDump(const Handle(IGESDimen_DimensionedGeometry)& theEnt,
                                                const IGESData_IGESDumper&                   theDumper,
                                                const Handle(Message_Messenger)&             theS,
                                                const Standard_Integer                       theLevel) const
{
  theS << "IGESDimen_DimensionedGeometry" << Message_EndLine;
  theS << "Number of Dimensions : " << theEnt->NbDimensions() << Message_EndLine;
  theS << "Dimension Entity : ";
  aSup::DumpEntity(theDumper, theS, theLevel, theEnt->DimensionEntity());
  theS << Message_EndLine;
  theS << "Geometry Entities : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbGeometryEntities(),
                                       [&](const Standard_Integer i) { return theEnt->GeometryEntity(i); });
  theS << Message_EndLine;
}
