/*
 * Sorts entities into faces, containers and the rest: faces answer true with an empty list and so
 * are results themselves, containers list their parts for further exploration without level limit,
 * and the rest is refused.
 */
#include <IGESSelect_SelectFaces.hxx>

#include <IGESGeom_Plane.hxx>
#include <IGESSelect_Structure.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectFaces, IFSelect_SelectExplore)

IGESSelect_SelectFaces::IGESSelect_SelectFaces()
    : IFSelect_SelectExplore(-1)
{
}

Standard_Boolean IGESSelect_SelectFaces::Explore(const Standard_Integer,
                                                 const Handle(Standard_Transient)& theEnt,
                                                 const Interface_Graph&,
                                                 Interface_EntityIterator& theList) const
{
  const Handle(IGESData_IGESEntity) anEnt = IGESSelect_Structure::Recognised(theEnt);
  if (anEnt.IsNull())
    return Standard_False;
  const Standard_Integer aType = anEnt->TypeNumber();
  if (aType == 510 || aType == 144 || aType == 143)
    return Standard_True;
  // Type 190, a plane surface, has no bounds of its own and is refused; the other surface types
  // count as faces even untrimmed.
  if (IGESSelect_Structure::IsSurfaceType(aType))
    return aType != 190;
  switch (aType)
  {
    case 108: {
      const Handle(IGESGeom_Plane) aPlane = Handle(IGESGeom_Plane)::DownCast(anEnt);
      // Nothing is listed, so a bounded plane is itself the face and its bounding curve is not
      // explored.
      return !aPlane.IsNull() && aPlane->HasBoundingCurve();
    }
    case 402:
      if (anEnt->FormNumber() == 9)
        return IGESSelect_Structure::AddSingleParent(anEnt, theList);
      return IGESSelect_Structure::AddGroup(anEnt, theList);
    case 186:
    case 514:
      return IGESSelect_Structure::AddSolidOrShell(anEnt, theList);
    default:
      return Standard_False;
  }
}

TCollection_AsciiString IGESSelect_SelectFaces::ExploreLabel() const
{
  return TCollection_AsciiString("Faces");
}
