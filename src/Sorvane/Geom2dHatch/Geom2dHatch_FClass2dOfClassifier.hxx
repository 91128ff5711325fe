// The line classifier of the hatched domain: keeps, along a classification
// segment from the classified point, the nearest crossing with the elements
// compared so far, and the state of the point that crossing implies. At a
// crossing on element ends, the elements met there go into a curve
// transition, whose state before is the point's.
#ifndef Geom2dHatch_FClass2dOfClassifier_HeaderFile
#define Geom2dHatch_FClass2dOfClassifier_HeaderFile

#include <Geom2dHatch_Intersector.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_State.hxx>
#include <TopTrans_CurveTransition.hxx>

class Geom2dHatch_FClass2dOfClassifier
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dHatch_FClass2dOfClassifier() = default;

  // Starts a segment: L from the point, P its length, Tol the tolerance of
  // its domain.
  Standard_EXPORT void Reset(const gp_Lin2d& L, const Standard_Real P, const Standard_Real Tol);

  // Intersects the segment with the element E of orientation Or and updates
  // the state.
  Standard_EXPORT void Compare(const Geom2dAdaptor_Curve& E, const TopAbs_Orientation Or);

  Standard_Real                  SearchParameter() const noexcept { return myParam; }
  Standard_Integer               NearestIndex() const noexcept { return myNearest; }
  const Geom2dHatch_Intersector& LineIntersector() const noexcept { return myIntersector; }
  TopAbs_State                   CurrentState() const noexcept { return myState; }
  Standard_Boolean               NearestAtEnd() const noexcept { return myIsAtEnd; }

  // Whether the last comparison retained its nearest crossing as the
  // nearest one along the segment (or found the point on the element).
  Standard_Boolean NearestRetained() const noexcept { return myIsRetained; }

private:
  Standard_Boolean         myIsFirstCompare = Standard_True;
  Standard_Boolean         myIsFirstTrans   = Standard_True;
  gp_Lin2d                 myLin;
  Standard_Real            myParam = 0.0;
  Standard_Real            myTol   = 0.0;
  TopTrans_CurveTransition myTrans;
  Geom2dHatch_Intersector  myIntersector;
  Standard_Integer         myNearest    = 0;
  TopAbs_State             myState      = TopAbs_UNKNOWN;
  Standard_Boolean         myIsAtEnd    = Standard_False;
  Standard_Boolean         myIsRetained = Standard_False;
};

#endif
