/*
 * Decides, one entity at a time, how the exploration goes on: false drops the entity, true with an
 * empty list takes it as a result, and true with a filled list replaces it by the listed parts,
 * which come back to Explore in turn. A face thus leads to its loops, then to the curves of their
 * edges. The sign of myMode selects the route through a container, to its curves or to its base
 * surface. SubCurves offers a one-level split without a selection.
 */
#include <IGESSelect_SelectBasicGeom.hxx>

#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSelect_Structure.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectBasicGeom, IFSelect_SelectExplore)

IGESSelect_SelectBasicGeom::IGESSelect_SelectBasicGeom(const Standard_Integer theMode)
    : IFSelect_SelectExplore(-1),
      myMode(theMode)
{
}

namespace
{
// Appends one level only; a composite nested in another is opened when Explore receives it in mode
// 2.
void addMembers(const Handle(IGESGeom_CompositeCurve)& theComp, Interface_EntityIterator& theList)
{
  for (Standard_Integer i = 1; i <= theComp->NbCurves(); ++i)
    theList.AddItem(theComp->Curve(i));
}
} // namespace

Standard_Boolean IGESSelect_SelectBasicGeom::Explore(const Standard_Integer,
                                                     const Handle(Standard_Transient)& theEnt,
                                                     const Interface_Graph&,
                                                     Interface_EntityIterator& theList) const
{
  const Handle(IGESData_IGESEntity) anEnt = IGESSelect_Structure::Recognised(theEnt);
  if (anEnt.IsNull())
    return Standard_False;
  const Standard_Integer aType   = anEnt->TypeNumber();
  // Modes 0, 1 and 2 set aCurves, while plain surfaces pass with a mode of 0 or less, so only mode
  // 0 lets both kinds through.
  const Standard_Boolean aCurves = myMode >= 0;

  // Must come before the general curve test, which could otherwise settle a composite as one whole
  // curve.
  if (aType == 102 && myMode == 2)
  {
    const Handle(IGESGeom_CompositeCurve) aComp = Handle(IGESGeom_CompositeCurve)::DownCast(anEnt);
    if (aComp.IsNull())
      return Standard_False;
    addMembers(aComp, theList);
    return Standard_True;
  }
  if (aType == 106)
    return IGESSelect_Structure::IsCopiousGeometry(anEnt);
  if (IGESSelect_Structure::IsCurveType(aType))
    return aCurves;
  if (IGESSelect_Structure::IsSurfaceType(aType))
    return myMode <= 0;

  switch (aType)
  {
    case 108: {
      const Handle(IGESGeom_Plane) aPlane = Handle(IGESGeom_Plane)::DownCast(anEnt);
      // The type number alone does not prove the class, so the cast is checked before use, here
      // and in the cases below.
      if (aPlane.IsNull())
        return Standard_False;
      // With a mode below 0 nothing is listed, so a bounded plane is itself the result; an
      // unbounded one is refused in every mode.
      if (aCurves)
        theList.AddItem(aPlane->BoundingCurve());
      return aPlane->HasBoundingCurve();
    }
    case 144: {
      const Handle(IGESGeom_TrimmedSurface) aTrim = Handle(IGESGeom_TrimmedSurface)::DownCast(anEnt);
      if (aTrim.IsNull())
        return Standard_False;
      // Modes from 0 up follow the contours, which are explored next; a mode below 0 goes to the
      // base surface instead.
      if (aCurves)
      {
        theList.AddItem(aTrim->OuterContour());
        for (Standard_Integer i = 1; i <= aTrim->NbInnerContours(); ++i)
          theList.AddItem(aTrim->InnerContour(i));
      }
      else
        theList.AddItem(aTrim->Surface());
      return Standard_True;
    }
    case 142: {
      const Handle(IGESGeom_CurveOnSurface) aCos = Handle(IGESGeom_CurveOnSurface)::DownCast(anEnt);
      if (aCos.IsNull() || !aCurves)
        return Standard_False;
      // Only the model-space curve is followed; the parameter-space curve is not listed.
      theList.AddItem(aCos->Curve3D());
      return Standard_True;
    }
    case 141: {
      const Handle(IGESGeom_Boundary) aBound = Handle(IGESGeom_Boundary)::DownCast(anEnt);
      if (aBound.IsNull() || !aCurves)
        return Standard_False;
      for (Standard_Integer i = 1; i <= aBound->NbModelSpaceCurves(); ++i)
        theList.AddItem(aBound->ModelSpaceCurve(i));
      // An empty boundary has to answer false, as true with an empty list would make the boundary
      // itself a result. The bounded surface below keeps the same rule for its boundaries.
      return aBound->NbModelSpaceCurves() > 0;
    }
    case 143: {
      const Handle(IGESGeom_BoundedSurface) aSurf = Handle(IGESGeom_BoundedSurface)::DownCast(anEnt);
      if (aSurf.IsNull())
        return Standard_False;
      if (!aCurves)
      {
        theList.AddItem(aSurf->Surface());
        return Standard_True;
      }
      for (Standard_Integer i = 1; i <= aSurf->NbBoundaries(); ++i)
        theList.AddItem(aSurf->Boundary(i));
      return aSurf->NbBoundaries() > 0;
    }
    case 402:
      if (anEnt->FormNumber() == 9)
        return IGESSelect_Structure::AddSingleParent(anEnt, theList);
      return IGESSelect_Structure::AddGroup(anEnt, theList);
    case 186:
    case 514:
      return IGESSelect_Structure::AddSolidOrShell(anEnt, theList);
    case 510: {
      const Handle(IGESSolid_Face) aFace = Handle(IGESSolid_Face)::DownCast(anEnt);
      if (aFace.IsNull())
        return Standard_False;
      if (aCurves)
      {
        for (Standard_Integer i = 1; i <= aFace->NbLoops(); ++i)
          theList.AddItem(aFace->Loop(i));
      }
      else
        theList.AddItem(aFace->Surface());
      return Standard_True;
    }
    case 508: {
      const Handle(IGESSolid_Loop) aLoop = Handle(IGESSolid_Loop)::DownCast(anEnt);
      if (aLoop.IsNull() || !aCurves)
        return Standard_False;
      for (Standard_Integer i = 1; i <= aLoop->NbEdges(); ++i)
      {
        // A list index outside the edge list (malformed file) gives nothing.
        const Handle(IGESSolid_EdgeList) aList  = Handle(IGESSolid_EdgeList)::DownCast(aLoop->Edge(i));
        const Standard_Integer           anIndex = aLoop->ListIndex(i);
        // An Edge(i) that is not an edge list casts to null and is skipped as well.
        if (!aList.IsNull() && anIndex >= 1 && anIndex <= aList->NbEdges())
          theList.AddItem(aList->Curve(anIndex));
      }
      return Standard_True;
    }
    default:
      return Standard_False;
  }
}

TCollection_AsciiString IGESSelect_SelectBasicGeom::ExploreLabel() const
{
  // Mode 2 is tested first since it would also satisfy the test for positive modes.
  if (myMode == 2)
    return TCollection_AsciiString("Basic Curves 3d");
  if (myMode > 0)
    return TCollection_AsciiString("Curves 3d");
  if (myMode < 0)
    return TCollection_AsciiString("Surfaces");
  return TCollection_AsciiString("Basic Geometry");
}

// theList is filled only for a composite curve; for another curve, true with theList untouched
// means that theEnt is itself the curve to use. Members that are composites are added unopened.
Standard_Boolean IGESSelect_SelectBasicGeom::SubCurves(const Handle(IGESData_IGESEntity)& theEnt,
                                                       Interface_EntityIterator&          theList)
{
  if (theEnt.IsNull())
    return Standard_False;
  const Standard_Integer aType = theEnt->TypeNumber();
  if (aType == 102)
  {
    const Handle(IGESGeom_CompositeCurve) aComp = Handle(IGESGeom_CompositeCurve)::DownCast(theEnt);
    if (aComp.IsNull())
      return Standard_False;
    addMembers(aComp, theList);
    return Standard_True;
  }
  if (aType == 106)
    return IGESSelect_Structure::IsCopiousGeometry(theEnt);
  return IGESSelect_Structure::IsCurveType(aType);
}
