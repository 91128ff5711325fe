// Explores an IGES model down to the curves that lie in the parameter
// space of surfaces: contours of trimmed surfaces, parameter curves of
// boundaries and of solid loops.  Curves are taken from the third level of
// exploration on; the first two only lead through the structures.  With
// the basic flag, a composite parameter curve also gives its members.
#ifndef IGESSelect_SelectPCurves_HeaderFile
#define IGESSelect_SelectPCurves_HeaderFile

#include <IFSelect_SelectExplore.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectPCurves, IFSelect_SelectExplore)

class IGESSelect_SelectPCurves : public IFSelect_SelectExplore
{
public:
  // Explores without level limit.
  Standard_EXPORT explicit IGESSelect_SelectPCurves(const Standard_Boolean theBasic);

  Standard_Boolean IsBasic() const noexcept { return myBasic; }

  Standard_EXPORT Standard_Boolean Explore(const Standard_Integer            theLevel,
                                           const Handle(Standard_Transient)& theEnt,
                                           const Interface_Graph&            theGraph,
                                           Interface_EntityIterator&         theExplored) const override;

  // "Basic PCurves" with the basic flag, "Global PCurves" without.
  Standard_EXPORT TCollection_AsciiString ExploreLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectPCurves)

private:
  Standard_Boolean myBasic;
};

#endif
