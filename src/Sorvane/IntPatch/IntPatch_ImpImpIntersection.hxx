// Exact intersection of two quadric faces (plane, cylinder, cone, sphere or
// torus, each with its domain): one closed-form solver per pair of kinds
// gives conic and analytic lines and isolated points; then the points where
// the restriction arcs of each face cross the other quadric become vertices
// of the lines, arc pieces lying on the other quadric become restriction
// lines, isolated points outside either face are dropped and every line
// gets its vertex parameters.  Two faces on one and the same surface give
// the tangent-faces result instead, with whether their normals are
// opposite.
//
// Trimmed mode asks two cylinders for walking lines within the parameter
// boxes of both faces (falling back to the ordinary solver where that walk
// has nothing to say) and skips the boundary stage for every pair; a pair
// found to be one surface still gives the tangent-faces result, and the
// empty flag tells whether anything was found.
//
// A surface of another kind raises Standard_ConstructionError (empty
// message).  A solver or boundary search that fails leaves the object not
// done.  Every accessor but IsDone raises StdFail_NotDone (empty message)
// when not done; OppositeFaces raises Standard_DomainError (empty message)
// without tangent faces; Line and Point raise Standard_OutOfRange outside
// 1..N.
#ifndef IntPatch_ImpImpIntersection_HeaderFile
#define IntPatch_ImpImpIntersection_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_Result.hxx>
#include <IntPatch_TheSOnBounds.hxx>
#include <IntSurf_Quadric.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_ImpImpIntersection : public IntPatch_Result
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_ImpImpIntersection();

  // Performs at once, in the ordinary mode.
  Standard_EXPORT IntPatch_ImpImpIntersection(const Handle(Adaptor3d_HSurface)& S1,
                                              const Handle(Adaptor3d_TopolTool)& D1,
                                              const Handle(Adaptor3d_HSurface)& S2,
                                              const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                              const Standard_Real TolTang,
                                              const Standard_Boolean theIsReqToKeepRLine = Standard_False);

  // TolArc: the 3D tolerance of the arcs (boundary search, vertices, point
  // classification); TolTang: the tangency tolerance of the solvers and of
  // the boundary search.  With theIsReqToKeepRLine, restriction lines that
  // repeat a conic are kept.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                               const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                               const Standard_Real TolArc, const Standard_Real TolTang,
                               const Standard_Boolean isTheTrimmed = Standard_False,
                               const Standard_Boolean theIsReqToKeepRLine = Standard_False);

  // The quadric code of S (1 plane, 2 cylinder, 3 cone, 4 sphere, 5 torus),
  // Q loaded with its surface; 0 for any other kind, Q untouched.
  Standard_EXPORT static Standard_Integer LoadQuadric(const Handle(Adaptor3d_HSurface)& S, GeomAbs_SurfaceType& T,
                                                      IntSurf_Quadric& Q);

  using IntPatch_Result::IsDone;
  using IntPatch_Result::IsEmpty;
  using IntPatch_Result::Line;
  using IntPatch_Result::NbLines;
  using IntPatch_Result::NbPoints;
  using IntPatch_Result::OppositeFaces;
  using IntPatch_Result::Point;
  using IntPatch_Result::TangentFaces;

private:
  // The tangent-faces result, the normals compared at a point of S1.
  void setTangentFaces(const GeomAbs_SurfaceType theType1, const IntSurf_Quadric& theQ1,
                       const IntSurf_Quadric& theQ2);

  IntPatch_TheSOnBounds    solrst;
};

#endif
