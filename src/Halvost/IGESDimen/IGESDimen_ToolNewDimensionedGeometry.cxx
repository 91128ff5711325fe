/*
 * Handles the association between one dimension entity and the geometries it measures, each
 * geometry having a location flag and a point. The three lists run in parallel: index i means the
 * same geometry in each, and all are missing when there is no geometry. Reading fills them from
 * the parameters, while copying and correcting rebuild them through the shared helper reinit,
 * which differs between the two only in the dimension count, the dimension entity and the way a
 * geometry handle is mapped. OwnCheck reports a dimension count other than 1 and a transformation,
 * and OwnCorrect repairs these same two conditions.
 */
#include <IGESDimen_ToolNewDimensionedGeometry.hxx>

#include <IGESData_TransfEntity.hxx>
#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolNewDimensionedGeometry::ReadOwnParams(const Handle(IGESDimen_NewDimensionedGeometry)& theEnt,
                                                         const Handle(IGESData_IGESReaderData)&          theIR,
                                                         IGESData_ParamReader&                           thePR) const
{
  // Read with a fallback of 1, the one value OwnCheck accepts.
  const Standard_Integer aNbDims = aSup::ReadIntegerOr(thePR, "Number of Dimensions", 1);
  Standard_Integer       aNb     = 0;
  // Five parameters per geometry: the entity, its flag and three coordinates. The count is read
  // here, but the lists start only after the dimension entity, the orientation flag and the angle.
  // With 2 geometries there are 5 + 2 * 5 = 15 parameters.
  const Standard_Boolean aLists  = IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Number of Geometries", 5, aNb);
  const Handle(IGESData_IGESEntity) aDimen   = aSup::ReadAny(thePR, theIR, "Dimension Entity");
  const Standard_Integer            anOrient = aSup::ReadIntegerValue(thePR, "Dimension Orientation Flag");
  const Standard_Real               anAngle  = aSup::ReadRealValue(thePR, "Angle Value");

  // These handles stay null when the count is not accepted. Init is still called then, so the
  // dimension entity, the flag and the angle are kept.
  Handle(IGESData_HArray1OfIGESEntity) aGeoms;
  Handle(TColStd_HArray1OfInteger)     aFlags;
  Handle(TColgp_HArray1OfXYZ)          aPoints;
  if (aLists)
  {
    aGeoms  = new IGESData_HArray1OfIGESEntity(1, aNb);
    // Flags and points start at zero, so every entry has a defined value before the loop fills it.
    aFlags  = new TColStd_HArray1OfInteger(1, aNb, 0);
    aPoints = new TColgp_HArray1OfXYZ(1, aNb, gp_XYZ(0.0, 0.0, 0.0));
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // The last argument is true for the last geometry only: with aNb = 3 the reads pass false,
      // false, true.
      aGeoms->SetValue(i, aSup::ReadAny(thePR, theIR, "Geometry Entity", i == aNb));
      aFlags->SetValue(i, aSup::ReadIntegerValue(thePR, "Dimension Location Flag"));
      // Declared inside the loop, so a point that fails to read cannot take over the coordinates
      // of the previous geometry.
      gp_XYZ aPoint(0.0, 0.0, 0.0);
      thePR.ReadXYZ(thePR.CurrentList(1, 3), "Point", aPoint);
      aPoints->SetValue(i, aPoint);
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbDims, aDimen, anOrient, anAngle, aGeoms, aFlags, aPoints);
}

void IGESDimen_ToolNewDimensionedGeometry::WriteOwnParams(const Handle(IGESDimen_NewDimensionedGeometry)& theEnt,
                                                          IGESData_IGESWriter&                            theIW) const
{
  // Both counts go out before the dimension entity, as the reader expects. The dimension count is
  // sent as stored, even when it is not 1.
  aSup::Send(theIW, theEnt->NbDimensions(), theEnt->NbGeometries(), theEnt->DimensionEntity(),
             theEnt->DimensionOrientationFlag(), theEnt->AngleValue());
  for (Standard_Integer i = 1; i <= theEnt->NbGeometries(); ++i)
  {
    theIW.Send(theEnt->GeometryEntity(i));
    theIW.Send(theEnt->DimensionLocationFlag(i));
    theIW.Send(theEnt->Point(i).XYZ());
  }
}

void IGESDimen_ToolNewDimensionedGeometry::OwnShared(const Handle(IGESDimen_NewDimensionedGeometry)& theEnt,
                                                     Interface_EntityIterator&                       theIter) const
{
  // The entity references are listed here; flags and points are plain values and have nothing to
  // share.
  theIter.GetOneItem(theEnt->DimensionEntity());
  for (Standard_Integer i = 1; i <= theEnt->NbGeometries(); ++i)
    theIter.GetOneItem(theEnt->GeometryEntity(i));
}

// theTo initialised with theNbDims dimensions, theDimen, the flag and the
// angle of theFrom, and new lists of its geometries (each through theMap),
// location flags and points; no list when theFrom has no geometry.
template <class TheMap>
static void reinit(const Handle(IGESDimen_NewDimensionedGeometry)& theTo,
                   const IGESDimen_NewDimensionedGeometry&         theFrom,
                   const Standard_Integer                          theNbDims,
                   const Handle(IGESData_IGESEntity)&              theDimen,
                   TheMap&&                                        theMap)
{
  // The new lists are filled completely before Init runs, so theTo and theFrom may be the same
  // entity, as they are in the call from OwnCorrect.
  const Standard_Integer               aNb = theFrom.NbGeometries();
  Handle(IGESData_HArray1OfIGESEntity) aGeoms;
  Handle(TColStd_HArray1OfInteger)     aFlags;
  Handle(TColgp_HArray1OfXYZ)          aPoints;
  if (aNb > 0)
  {
    aGeoms  = new IGESData_HArray1OfIGESEntity(1, aNb);
    aFlags  = new TColStd_HArray1OfInteger(1, aNb);
    aPoints = new TColgp_HArray1OfXYZ(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // theMap decides what goes into the new list: OwnCorrect returns the same handle, OwnCopy
      // the handle of the copied geometry.
      aGeoms->SetValue(i, theMap(theFrom.GeometryEntity(i)));
      aFlags->SetValue(i, theFrom.DimensionLocationFlag(i));
      aPoints->SetValue(i, theFrom.Point(i).XYZ());
    }
  }
  theTo->Init(theNbDims, theDimen, theFrom.DimensionOrientationFlag(), theFrom.AngleValue(), aGeoms, aFlags, aPoints);
}

Standard_Boolean
IGESDimen_ToolNewDimensionedGeometry::OwnCorrect(const Handle(IGESDimen_NewDimensionedGeometry)& theEnt) const
{
  // Tells the caller whether the entity was changed. It is already true after the transformation
  // is removed, so the early return below still reports that change when the dimension count is
  // right.
  Standard_Boolean aRes = Standard_False;
  if (theEnt->HasTransf())
  {
    // A null handle takes the transformation away; OwnCheck announces it as ignored.
    theEnt->InitTransf(Handle(IGESData_TransfEntity)());
    aRes = Standard_True;
  }
  if (theEnt->NbDimensions() == 1)
    return aRes;
  // Init sets all values at once, so changing the count means passing everything else again. An
  // entity with 3 dimensions and 2 geometries ends with 1 dimension and the same 2 geometries.
  reinit(theEnt, *theEnt, 1, theEnt->DimensionEntity(),
         [](const Handle(IGESData_IGESEntity)& theGeom) { return theGeom; });
  return Standard_True;
}

IGESData_DirChecker
IGESDimen_ToolNewDimensionedGeometry::DirChecker(const Handle(IGESDimen_NewDimensionedGeometry)&) const
{
  // Entity type 402, form 21.
  return IGESDimen_ToolSupport::PropertyChecker(402, 21, 1, Standard_True);
}

void IGESDimen_ToolNewDimensionedGeometry::OwnCheck(const Handle(IGESDimen_NewDimensionedGeometry)& theEnt,
                                                    const Interface_ShareTool&,
                                                    Handle(Interface_Check)& theCheck) const
{
  // A wrong count is a fail but a transformation only a warning, although OwnCorrect deals with
  // both.
  if (theEnt->NbDimensions() != 1)
    theCheck->AddFail("Number of Dimensions != 1");
  if (theEnt->HasTransf())
    theCheck->AddWarning("Transformation Matrix exists, ignored");
}

void IGESDimen_ToolNewDimensionedGeometry::OwnCopy(const Handle(IGESDimen_NewDimensionedGeometry)& theFrom,
                                                   const Handle(IGESDimen_NewDimensionedGeometry)& theTo,
                                                   Interface_CopyTool&                             theTC) const
{
  // The count is copied as it is, even when it is not 1; putting it right is left to OwnCorrect.
  // The dimension entity and the geometries go through the same copy tool, so the copy refers to
  // copied entities.
  reinit(theTo, *theFrom, theFrom->NbDimensions(),
         IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->DimensionEntity(), theTC),
         [&theTC](const Handle(IGESData_IGESEntity)& theGeom)
         { return IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theGeom, theTC); });
}

void IGESDimen_ToolNewDimensionedGeometry::OwnDump(const Handle(IGESDimen_NewDimensionedGeometry)& theEnt,
                                                   const IGESData_IGESDumper&                      theDumper,
                                                   const Handle(Message_Messenger)&                theS,
                                                   const Standard_Integer                          theLevel) const
{
  const Standard_Integer aNb = theEnt->NbGeometries();
  theS << "IGESDimen_NewDimensionedGeometry" << Message_EndLine;
  theS << "Number of Dimensions : " << theEnt->NbDimensions() << Message_EndLine;
  theS << "Dimension Entity : ";
  aSup::DumpEntity(theDumper, theS, theLevel, theEnt->DimensionEntity());
  theS << Message_EndLine;
  theS << "Dimension Orientation Flag : " << theEnt->DimensionOrientationFlag() << Message_EndLine;
  theS << "Angle Value Flag : " << theEnt->AngleValue() << Message_EndLine;
  // This heading and the next carry no values. The values are printed per geometry further down,
  // from level 5 on.
  theS << "Geometry Entities : " << Message_EndLine;
  theS << "Dimension Location Flags : " << Message_EndLine;
  theS << "Points : ";
  // The list form at the opposite level: the count only, and the content
  // note at level 4.
  IGESData_ToolHelpers::DumpList(theS, -theLevel, aNb, [](const Standard_Integer) {});
  theS << Message_EndLine;
  // One block per geometry keeps its entity, flag and point together. At level 4 and below the
  // dump ends with the count printed above.
  if (theLevel > 4)
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: " << Message_EndLine;
      theS << "Geometry Entity : ";
      theDumper.Dump(theEnt->GeometryEntity(i), theS, 1, -1);
      theS << Message_EndLine;
      theS << "Dimension Location Flag : " << theEnt->DimensionLocationFlag(i) << Message_EndLine;
      theS << "Point : ";
      aSup::DumpXYZ(theS, theEnt->Point(i).XYZ());
      // Gets the same untransformed point as the line before, together with the entity and the
      // level, and adds the transformed form to it.
      aSup::DumpTransformed(theS, theLevel, *theEnt, theEnt->Point(i).XYZ());
    }
  theS << Message_EndLine;
}
