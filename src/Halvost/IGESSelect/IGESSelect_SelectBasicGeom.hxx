// Explores an IGES model down to its basic geometry: curves, surfaces or
// both, by the mode given at construction.
//
// Mode below 0: surfaces; 0: curves and surfaces; above 0: curves; 2:
// curves with composite curves split into their members.  Faces, trimmed
// and bounded surfaces, planes, groups, single parents, solids and shells
// are replaced by their parts and explored further.
#ifndef IGESSelect_SelectBasicGeom_HeaderFile
#define IGESSelect_SelectBasicGeom_HeaderFile

#include <IFSelect_SelectExplore.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectBasicGeom, IFSelect_SelectExplore)

class IGESSelect_SelectBasicGeom : public IFSelect_SelectExplore
{
public:
  // Explores without level limit.
  Standard_EXPORT explicit IGESSelect_SelectBasicGeom(const Standard_Integer theMode);

  Standard_Integer Mode() const noexcept { return myMode; }

  Standard_EXPORT Standard_Boolean Explore(const Standard_Integer            theLevel,
                                           const Handle(Standard_Transient)& theEnt,
                                           const Interface_Graph&            theGraph,
                                           Interface_EntityIterator&         theExplored) const override;

  // "Basic Curves 3d" (mode 2), "Curves 3d" (other positive modes),
  // "Surfaces" (negative), "Basic Geometry" (0).
  Standard_EXPORT TCollection_AsciiString ExploreLabel() const override;

  // A composite curve gives its members (true); copious data answers
  // whether its form is below 20; another curve type answers true; any
  // other entity, or a null one, false.
  Standard_EXPORT static Standard_Boolean SubCurves(const Handle(IGESData_IGESEntity)& theEnt,
                                                    Interface_EntityIterator&          theExplored);

  DEFINE_STANDARD_RTTI(IGESSelect_SelectBasicGeom)

private:
  Standard_Integer myMode;
};

#endif
