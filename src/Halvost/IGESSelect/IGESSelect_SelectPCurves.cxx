/*
 * Takes one step of the descent per call, and IFSelect_SelectExplore goes on from the answer:
 * false refuses the entity, true with nothing added takes the entity itself, true with additions
 * explores these in its place. Structures are tested before plain curves, so a curve on surface is
 * opened rather than taken as a curve.
 */
#include <IGESSelect_SelectPCurves.hxx>

#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSelect_SelectBasicGeom.hxx>
#include <IGESSelect_Structure.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectPCurves, IFSelect_SelectExplore)

IGESSelect_SelectPCurves::IGESSelect_SelectPCurves(const Standard_Boolean theBasic)
    : IFSelect_SelectExplore(-1),
      myBasic(theBasic)
{
}

Standard_Boolean IGESSelect_SelectPCurves::Explore(const Standard_Integer            theLevel,
                                                   const Handle(Standard_Transient)& theEnt,
                                                   const Interface_Graph&,
                                                   Interface_EntityIterator& theList) const
{
  const Handle(IGESData_IGESEntity) anEnt = IGESSelect_Structure::Recognised(theEnt);
  if (anEnt.IsNull())
    return Standard_False;
  if (const Handle(IGESGeom_TrimmedSurface) aTrim = Handle(IGESGeom_TrimmedSurface)::DownCast(anEnt))
  {
    theList.AddItem(aTrim->OuterContour());
    for (Standard_Integer i = 1; i <= aTrim->NbInnerContours(); ++i)
      theList.AddItem(aTrim->InnerContour(i));
    return Standard_True;
  }
  if (const Handle(IGESGeom_CurveOnSurface) aCos = Handle(IGESGeom_CurveOnSurface)::DownCast(anEnt))
  {
    theList.AddItem(aCos->CurveUV());
    // The curve is already listed, so its members come beside it, not instead of it.
    if (myBasic)
      IGESSelect_SelectBasicGeom::SubCurves(aCos->CurveUV(), theList);
    return Standard_True;
  }
  if (const Handle(IGESGeom_Boundary) aBound = Handle(IGESGeom_Boundary)::DownCast(anEnt))
  {
    // Each model space curve has its own count of parameter curves: counts of 2 and 1 give (1,1),
    // (1,2), (2,1).
    for (Standard_Integer j = 1; j <= aBound->NbModelSpaceCurves(); ++j)
      for (Standard_Integer k = 1; k <= aBound->NbParameterCurves(j); ++k)
        theList.AddItem(aBound->ParameterCurve(j, k));
    return aBound->NbModelSpaceCurves() > 0;
  }
  if (const Handle(IGESGeom_BoundedSurface) aSurf = Handle(IGESGeom_BoundedSurface)::DownCast(anEnt))
  {
    for (Standard_Integer i = 1; i <= aSurf->NbBoundaries(); ++i)
      theList.AddItem(aSurf->Boundary(i));
    // True with an empty list would select the surface itself, so one without boundaries is
    // refused.
    return aSurf->NbBoundaries() > 0;
  }
  const Standard_Integer aType = anEnt->TypeNumber();
  // The answer of AddGroup is final: a 402 it declines is not tried as anything else.
  if (aType == 402)
    return IGESSelect_Structure::AddGroup(anEnt, theList);
  if (IGESSelect_Structure::AddSolidOrShell(anEnt, theList))
    return Standard_True;
  if (const Handle(IGESSolid_Face) aFace = Handle(IGESSolid_Face)::DownCast(anEnt))
  {
    for (Standard_Integer i = 1; i <= aFace->NbLoops(); ++i)
      theList.AddItem(aFace->Loop(i));
    return Standard_True;
  }
  if (const Handle(IGESSolid_Loop) aLoop = Handle(IGESSolid_Loop)::DownCast(anEnt))
  {
    for (Standard_Integer i = 1; i <= aLoop->NbEdges(); ++i)
      for (Standard_Integer k = 1; k <= aLoop->NbParameterCurves(i); ++k)
        theList.AddItem(aLoop->ParametricCurve(i, k));
    return Standard_True;
  }
  // From here on the entity itself may be taken. A trimmed surface at level 1 gives its contours
  // at level 2 and their parameter curves at level 3, so a curve met earlier was not reached
  // through a surface.
  if (theLevel < 3)
    return Standard_False;
  // Type 106 also serves for drafting data such as witness lines, so the number alone does not
  // settle it.
  if (aType == 106)
    return IGESSelect_Structure::IsCopiousGeometry(anEnt);
  return IGESSelect_Structure::IsCurveType(aType);
}

TCollection_AsciiString IGESSelect_SelectPCurves::ExploreLabel() const
{
  return TCollection_AsciiString(myBasic ? "Basic PCurves" : "Global PCurves");
}
