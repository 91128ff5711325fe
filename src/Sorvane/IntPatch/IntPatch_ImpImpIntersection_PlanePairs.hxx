// Closed-form intersection of a plane with a plane, a cylinder, a sphere or
// a cone, as conic lines with their crossing types (touching lines with
// their situations) and isolated points, for the quadric/quadric
// intersector.
//
// Common contract of the pair solvers: Quad1 and Quad2 are the quadrics of
// the first and second surface; Reversed says that the first surface is the
// one of the higher kind (here: the plane is Quad2).  Whatever the order,
// every transition, situation and parameter pair belongs to the first
// surface first.  A solver appends to Lines and Points, sets the flags it is
// given, and returns false when the closed form is not done or gives a
// result it does not handle (what it appended stays).
#ifndef IntPatch_ImpImpIntersection_PlanePairs_HeaderFile
#define IntPatch_ImpImpIntersection_PlanePairs_HeaderFile

#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpImpIntersection_PlanePairs
{
public:
  // Same is set for coincident planes; Empty is not touched.
  Standard_EXPORT static Standard_Boolean IntersectPlanePlane(const IntSurf_Quadric& Quad1,
                                                              const IntSurf_Quadric& Quad2,
                                                              const Standard_Real TolAng, const Standard_Real TolTang,
                                                              Standard_Boolean& Same, IntPatch_SequenceOfLine& Lines);

  // H is handed to the closed form (a length along the cylinder's axis).
  Standard_EXPORT static Standard_Boolean IntersectPlaneCylinder(const IntSurf_Quadric& Quad1,
                                                                 const IntSurf_Quadric& Quad2,
                                                                 const Standard_Real TolAng,
                                                                 const Standard_Real TolTang,
                                                                 const Standard_Boolean Reversed,
                                                                 Standard_Boolean& Empty,
                                                                 IntPatch_SequenceOfLine& Lines,
                                                                 const Standard_Real H);

  Standard_EXPORT static Standard_Boolean IntersectPlaneSphere(const IntSurf_Quadric& Quad1,
                                                               const IntSurf_Quadric& Quad2,
                                                               const Standard_Real TolAng, const Standard_Real TolTang,
                                                               const Standard_Boolean Reversed,
                                                               Standard_Boolean& Empty,
                                                               IntPatch_SequenceOfLine& Lines,
                                                               IntPatch_SequenceOfPoint& Points);

  // Lines through the apex become half-lines starting at an apex vertex.
  Standard_EXPORT static Standard_Boolean IntersectPlaneCone(const IntSurf_Quadric& Quad1,
                                                             const IntSurf_Quadric& Quad2,
                                                             const Standard_Real TolAng, const Standard_Real TolTang,
                                                             const Standard_Boolean Reversed, Standard_Boolean& Empty,
                                                             Standard_Boolean& Multpoint,
                                                             IntPatch_SequenceOfLine& Lines,
                                                             IntPatch_SequenceOfPoint& Points);
};

#endif
