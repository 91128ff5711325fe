// A triangle of the mesh of one surface: three points and three edges of
// the mesh (by index into its arrays), an orientation per edge, its
// deflection and two flags of the contact search.
//
// Side 1 joins the first and second points, side 2 the second and third,
// side 3 the third and first; edge k lies on side k, with orientation +1
// when its first point is the triangle's k-th point, else -1.
//
// A triangle replaced by refinement stays in the array with deflection -1.0
// and IndiceIntersectionPossible 0; a triangle outside the zone where the
// surfaces may meet has IndiceIntersectionPossible 0.  Neither is used
// again.
//
// Refinement splits the longest side at its surface middle, together with
// the neighbour across that side; the children of both keep the
// orientation of the triangle they replace, so the normals of a refined
// zone point the same way as before.
#ifndef IntPolyh_Triangle_HeaderFile
#define IntPolyh_Triangle_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntPolyh_ArrayOfEdges.hxx>
#include <IntPolyh_ArrayOfPoints.hxx>

class Bnd_Box;
class IntPolyh_Triangle;
typedef IntPolyh_Array<IntPolyh_Triangle> IntPolyh_ArrayOfTriangles;

class IntPolyh_Triangle
{
public:
  DEFINE_STANDARD_ALLOC

  IntPolyh_Triangle() noexcept : IntPolyh_Triangle(-1, -1, -1) {}

  IntPolyh_Triangle(const Standard_Integer a, const Standard_Integer b, const Standard_Integer c) noexcept
      : p1(a), p2(b), p3(c), e1(-1), oe1(0), e2(-1), oe2(0), e3(-1), oe3(0), II(0), IP(1), Fleche(0.0)
  {
  }

  Standard_Integer FirstPoint() const noexcept { return p1; }
  Standard_Integer SecondPoint() const noexcept { return p2; }
  Standard_Integer ThirdPoint() const noexcept { return p3; }
  Standard_Integer FirstEdge() const noexcept { return e1; }
  Standard_Integer FirstEdgeOrientation() const noexcept { return oe1; }
  Standard_Integer SecondEdge() const noexcept { return e2; }
  Standard_Integer SecondEdgeOrientation() const noexcept { return oe2; }
  Standard_Integer ThirdEdge() const noexcept { return e3; }
  Standard_Integer ThirdEdgeOrientation() const noexcept { return oe3; }
  Standard_Real    GetFleche() const noexcept { return Fleche; }
  Standard_Integer IndiceIntersectionPossible() const noexcept { return IP; }
  Standard_Integer IndiceIntersection() const noexcept { return II; }

  void SetFirstPoint(const Standard_Integer a) noexcept { p1 = a; }
  void SetSecondPoint(const Standard_Integer b) noexcept { p2 = b; }
  void SetThirdPoint(const Standard_Integer c) noexcept { p3 = c; }
  void SetFirstEdge(const Standard_Integer theEdge, const Standard_Integer theOrient) noexcept
  {
    e1  = theEdge;
    oe1 = theOrient;
  }
  void SetSecondEdge(const Standard_Integer theEdge, const Standard_Integer theOrient) noexcept
  {
    e2  = theEdge;
    oe2 = theOrient;
  }
  void SetThirdEdge(const Standard_Integer theEdge, const Standard_Integer theOrient) noexcept
  {
    e3  = theEdge;
    oe3 = theOrient;
  }
  void SetFleche(const Standard_Real theFleche) noexcept { Fleche = theFleche; }
  void SetIndiceIntersectionPossible(const Standard_Integer theIP) noexcept { IP = theIP; }
  void SetIndiceIntersection(const Standard_Integer theII) noexcept { II = theII; }

  // Edge and orientation of side k (1, 2 or 3); 0 for another k.
  Standard_Integer GetEdgeNumber(const Standard_Integer k) const noexcept
  {
    return k == 1 ? e1 : k == 2 ? e2 : k == 3 ? e3 : 0;
  }
  Standard_Integer GetEdgeOrientation(const Standard_Integer k) const noexcept
  {
    return k == 1 ? oe1 : k == 2 ? oe2 : k == 3 ? oe3 : 0;
  }
  void SetEdge(const Standard_Integer k, const Standard_Integer theEdge) noexcept
  {
    if (k == 1)
      e1 = theEdge;
    else if (k == 2)
      e2 = theEdge;
    else if (k == 3)
      e3 = theEdge;
  }
  void SetEdgeOrientation(const Standard_Integer k, const Standard_Integer theOrient) noexcept
  {
    if (k == 1)
      oe1 = theOrient;
    else if (k == 2)
      oe2 = theOrient;
    else if (k == 3)
      oe3 = theOrient;
  }

  // Distance from the surface point at the mean parameters of the three
  // points to the plane of the triangle; 0 for a triangle with two
  // degenerated points and for a flat or collapsed triangle.
  Standard_EXPORT void TriangleDeflection(const Handle(Adaptor3d_HSurface)& theSurface,
                                          const IntPolyh_ArrayOfPoints&     thePoints);

  // theIndex when triangle theIndex of theTriangles has PT1 and PT2 and its
  // third point differs from PT3, else -1.
  Standard_EXPORT Standard_Integer CheckCommonEdge(const Standard_Integer PT1, const Standard_Integer PT2,
                                                   const Standard_Integer PT3, const Standard_Integer theIndex,
                                                   const IntPolyh_ArrayOfTriangles& theTriangles) const;

  // The triangle across side k of this triangle (whose index is numTri);
  // -1 for a boundary side or for k not in 1 .. 3.
  Standard_EXPORT Standard_Integer GetNextTriangle2(const Standard_Integer numTri, const Standard_Integer k,
                                                    const IntPolyh_ArrayOfEdges& theEdges) const;

  // Splits this triangle (index numTri) and its neighbour across its
  // longest side at the surface middle of that side.
  Standard_EXPORT void MiddleRefinement(const Standard_Integer numTri, const Handle(Adaptor3d_HSurface)& theSurface,
                                        IntPolyh_ArrayOfPoints& thePoints, IntPolyh_ArrayOfTriangles& theTriangles,
                                        IntPolyh_ArrayOfEdges& theEdges);

  // Splits triangle numTri, then, for nbAffinages > 1, the next 4^k
  // appended triangles that are still live (k = min(nbAffinages - 1, 4)).
  Standard_EXPORT void MultipleMiddleRefinement(const Standard_Integer            nbAffinages,
                                                const Standard_Integer            numTri,
                                                const Handle(Adaptor3d_HSurface)& theSurface,
                                                IntPolyh_ArrayOfPoints&           thePoints,
                                                IntPolyh_ArrayOfTriangles&        theTriangles,
                                                IntPolyh_ArrayOfEdges&            theEdges);

  // Splits this triangle (index numTri), then the appended triangles whose
  // deflection exceeds theCriterion and which touch theBox; appended
  // triangles out of theBox are set aside.
  Standard_EXPORT void MultipleMiddleRefinement2(const Standard_Real theCriterion, const Bnd_Box& theBox,
                                                 const Standard_Integer            numTri,
                                                 const Handle(Adaptor3d_HSurface)& theSurface,
                                                 IntPolyh_ArrayOfPoints&           thePoints,
                                                 IntPolyh_ArrayOfTriangles&        theTriangles,
                                                 IntPolyh_ArrayOfEdges&            theEdges);

  // 1 when the box of the three points, enlarged by the deflection + 1e-6,
  // is not out of theBox, else 0.
  Standard_EXPORT Standard_Integer CompareBoxTriangle(const Bnd_Box&                theBox,
                                                      const IntPolyh_ArrayOfPoints& thePoints) const;

  // Stores the three edges (nothing when one is negative) with their
  // orientations.
  Standard_EXPORT void LinkEdges2Triangle(const IntPolyh_ArrayOfEdges& theEdges, const Standard_Integer theEdge1,
                                          const Standard_Integer theEdge2, const Standard_Integer theEdge3);

  // Links side k to the first edge of theEdges joining its two points.
  Standard_EXPORT void SetEdgeandOrientation(const Standard_Integer k, const IntPolyh_ArrayOfEdges& theEdges);

  Standard_EXPORT void Dump(const Standard_Integer i) const;
  Standard_EXPORT void DumpFleche(const Standard_Integer i) const;

private:
  Standard_Integer p1, p2, p3;
  Standard_Integer e1, oe1, e2, oe2, e3, oe3;
  Standard_Integer II, IP;
  Standard_Real    Fleche;
};

#endif
