// Intersection of a torus with a plane, a cylinder, a cone, a sphere or a
// torus, for the quadric/quadric intersector, wherever the closed form
// gives circles; any other answer (but no intersection, or the same torus)
// makes the solver fail.  The contract is that of
// IntPatch_ImpImpIntersection_PlanePairs; Reversed says that the first
// surface is the torus.
#ifndef IntPatch_ImpImpIntersection_TorusPairs_HeaderFile
#define IntPatch_ImpImpIntersection_TorusPairs_HeaderFile

#include <IntAna_QuadQuadGeo.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpImpIntersection_TorusPairs
{
public:
  // The circles of G as lines, crossing types undecided within 1e-8; on two
  // tori each circle is first seated on the first torus.
  Standard_EXPORT static Standard_Boolean AddTorusCircles(const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2,
                                                          const IntAna_QuadQuadGeo& G, Standard_Boolean& Empty,
                                                          IntPatch_SequenceOfLine& Lines);

  // Circles of a plane that is not a meridian plane are seated on the torus.
  Standard_EXPORT static Standard_Boolean IntersectPlaneTorus(const IntSurf_Quadric& Quad1,
                                                              const IntSurf_Quadric& Quad2,
                                                              const Standard_Real TolTang,
                                                              const Standard_Boolean Reversed,
                                                              Standard_Boolean& Empty,
                                                              IntPatch_SequenceOfLine& Lines);
  Standard_EXPORT static Standard_Boolean IntersectCylinderTorus(const IntSurf_Quadric& Quad1,
                                                                 const IntSurf_Quadric& Quad2,
                                                                 const Standard_Real TolTang,
                                                                 const Standard_Boolean Reversed,
                                                                 Standard_Boolean& Empty,
                                                                 IntPatch_SequenceOfLine& Lines);
  Standard_EXPORT static Standard_Boolean IntersectConeTorus(const IntSurf_Quadric& Quad1,
                                                             const IntSurf_Quadric& Quad2,
                                                             const Standard_Real TolTang,
                                                             const Standard_Boolean Reversed,
                                                             Standard_Boolean& Empty,
                                                             IntPatch_SequenceOfLine& Lines);
  Standard_EXPORT static Standard_Boolean IntersectSphereTorus(const IntSurf_Quadric& Quad1,
                                                               const IntSurf_Quadric& Quad2,
                                                               const Standard_Real TolTang,
                                                               const Standard_Boolean Reversed,
                                                               Standard_Boolean& Empty,
                                                               IntPatch_SequenceOfLine& Lines);
  // Same is set for the same torus, never cleared.
  Standard_EXPORT static Standard_Boolean IntersectTorusTorus(const IntSurf_Quadric& Quad1,
                                                              const IntSurf_Quadric& Quad2,
                                                              const Standard_Real TolTang, Standard_Boolean& Same,
                                                              Standard_Boolean& Empty,
                                                              IntPatch_SequenceOfLine& Lines);
};

#endif
