// Intersection of two quadrics among cylinders, spheres and cones, for the
// quadric/quadric intersector: conic lines where the closed form has them,
// else analytic lines of the general intersection curve.  The contract of
// the solvers is that of IntPatch_ImpImpIntersection_PlanePairs; Reversed
// says that the first surface is the one of the higher kind (cylinder,
// cone, sphere in this order).
#ifndef IntPatch_ImpImpIntersection_QuadricPairs_HeaderFile
#define IntPatch_ImpImpIntersection_QuadricPairs_HeaderFile

#include <IntAna_ListOfCurve.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpImpIntersection_QuadricPairs
{
public:
  // True when the general curve of A and B is to be computed on B: B is the
  // smaller one, or, with radii equal within TolTang, the one whose axis is
  // further from the Z direction.
  Standard_EXPORT static Standard_Boolean SwapCylinders(const gp_Cylinder& A, const gp_Cylinder& B,
                                                        const Standard_Real TolTang);

  // Pieces becomes C, or the two halves of C on both sides of the cone's
  // apex when C passes within Tol of it away from its ends.  True when split.
  Standard_EXPORT static Standard_Boolean SplitCurveAtApex(const gp_Cone& K, const IntAna_Curve& C,
                                                           const Standard_Real Tol, IntAna_ListOfCurve& Pieces);

  Standard_EXPORT static Standard_Boolean IntersectCylinderCylinder(
      const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
      Standard_Boolean& Empty, Standard_Boolean& Same, Standard_Boolean& Multpoint, IntPatch_SequenceOfLine& Lines,
      IntPatch_SequenceOfPoint& Points);

  Standard_EXPORT static Standard_Boolean IntersectCylinderSphere(
      const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
      const Standard_Boolean Reversed, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
      IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points);

  Standard_EXPORT static Standard_Boolean IntersectCylinderCone(
      const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
      const Standard_Boolean Reversed, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
      IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points);

  Standard_EXPORT static Standard_Boolean IntersectSphereSphere(const IntSurf_Quadric& Quad1,
                                                                const IntSurf_Quadric& Quad2,
                                                                const Standard_Real TolTang, Standard_Boolean& Empty,
                                                                Standard_Boolean& Same,
                                                                IntPatch_SequenceOfLine& Lines,
                                                                IntPatch_SequenceOfPoint& Points);

  // The cone is Quad1 unless Reversed.
  Standard_EXPORT static Standard_Boolean IntersectSphereCone(
      const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
      const Standard_Boolean Reversed, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
      IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points);

  // Cones sharing a generatrix also get the tangent line through both
  // apexes (not when the apexes coincide: that line is then among the
  // lines of the result).
  Standard_EXPORT static Standard_Boolean IntersectConeCone(
      const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
      Standard_Boolean& Empty, Standard_Boolean& Same, Standard_Boolean& Multpoint, IntPatch_SequenceOfLine& Lines,
      IntPatch_SequenceOfPoint& Points);
};

#endif
