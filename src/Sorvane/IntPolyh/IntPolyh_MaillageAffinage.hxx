// The mesher of two surfaces for their intersection by triangles.
//
// Each surface is sampled on a grid of NU x NV parameter values (at least
// 2 x 2), stored U row by U row: point (i, j) is item i NV + j.  Cell (i, j)
// has the corners A = (i, j), B = (i, j + 1), C = (i + 1, j + 1),
// D = (i + 1, j) and number c = i (NV - 1) + j; it holds triangles
// 2c = (A, B, C) and 2c + 1 = (A, C, D).  Each surface also gets the box
// of its points, enlarged by its mesh deflection.
//
// The common box of the two boxes gives every point an outside code (see
// IntPolyh_Point); a triangle whose three points lie beyond one same face
// of that box cannot meet the other mesh and is set aside.  The meshes are
// then refined where their triangles are far from their surface and near
// the other mesh.
//
// Every builder writes whole records (points with their flags, edges,
// triangles, boxes), so running the sequence again on the same mesher, as
// the widened retry does, builds the same meshes as a new mesher would.
//
// A member taking a surface number works on surface 1 for 1 and on
// surface 2 for any other value.
#ifndef IntPolyh_MaillageAffinage_HeaderFile
#define IntPolyh_MaillageAffinage_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Bnd_BoundSortBox.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <IntPolyh_ArrayOfCouples.hxx>
#include <IntPolyh_ArrayOfEdges.hxx>
#include <IntPolyh_ArrayOfPoints.hxx>
#include <IntPolyh_ArrayOfSectionLines.hxx>
#include <IntPolyh_ArrayOfStartPoints.hxx>
#include <IntPolyh_ArrayOfTriangles.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_ListOfInteger.hxx>

class IntPolyh_MaillageAffinage
{
public:
  DEFINE_STANDARD_ALLOC

  // Sample counts below 2 are taken as 2.
  Standard_EXPORT IntPolyh_MaillageAffinage(const Handle(Adaptor3d_HSurface)& S1, const Standard_Integer NbSU1,
                                            const Standard_Integer NbSV1, const Handle(Adaptor3d_HSurface)& S2,
                                            const Standard_Integer NbSU2, const Standard_Integer NbSV2,
                                            const Standard_Integer PRINT);

  // 10 x 10 samples on each surface.
  Standard_EXPORT IntPolyh_MaillageAffinage(const Handle(Adaptor3d_HSurface)& S1,
                                            const Handle(Adaptor3d_HSurface)& S2, const Standard_Integer PRINT);

  // The regular grid over the surface's domain (widened for open Bezier and
  // B-spline patches when the enlarge-zone flag is set).
  Standard_EXPORT void FillArrayOfPnt(const Standard_Integer SurfID);
  // The same, each point moved off the surface along its normal by 1.5
  // times the mesh deflection, forward or backward.
  Standard_EXPORT void FillArrayOfPnt(const Standard_Integer SurfID, const Standard_Boolean isShiftFwd);
  // The grid on the given values, read at the indices 1 .. NU and 1 .. NV.
  Standard_EXPORT void FillArrayOfPnt(const Standard_Integer SurfID, const TColStd_Array1OfReal& Upars,
                                      const TColStd_Array1OfReal& Vpars);
  Standard_EXPORT void FillArrayOfPnt(const Standard_Integer SurfID, const Standard_Boolean isShiftFwd,
                                      const TColStd_Array1OfReal& Upars, const TColStd_Array1OfReal& Vpars);

  // The common box of the two surface boxes, widened, into the six reals;
  // writes the outside code of every point of both meshes.  The two box
  // arguments are not read: the mesher's own boxes are used.
  Standard_EXPORT void CommonBox(const Bnd_Box& B1, const Bnd_Box& B2, Standard_Real& XMin, Standard_Real& YMin,
                                 Standard_Real& ZMin, Standard_Real& XMax, Standard_Real& YMax,
                                 Standard_Real& ZMax);

  Standard_EXPORT void FillArrayOfEdges(const Standard_Integer SurfID);
  Standard_EXPORT void FillArrayOfTriangles(const Standard_Integer SurfID);

  // Gives every triangle of both meshes that has no first edge its three
  // edges.
  Standard_EXPORT void LinkEdges2Triangles();

  // Deflections of the live triangles of one mesh, with their extremes.
  Standard_EXPORT void ComputeDeflections(const Standard_Integer SurfID);

  // Refines both meshes where they are far from their surface and near the
  // other mesh.
  Standard_EXPORT void TrianglesDeflectionsRefinementBSB();

  // Splits once every intersectable triangle of both meshes, or of one.
  Standard_EXPORT void CommonPartRefinement();
  Standard_EXPORT void LocalSurfaceRefinement(const Standard_Integer SurfID);

  // 1 when the two triangles meet (touching counts), else 0, by the
  // separating axes of two triangles.  theAngle receives the cosine of the
  // angle between their normals when they meet and neither normal is null;
  // otherwise it keeps its value.
  Standard_EXPORT Standard_Integer TriContact(const IntPolyh_Point& P1, const IntPolyh_Point& P2,
                                              const IntPolyh_Point& P3, const IntPolyh_Point& Q1,
                                              const IntPolyh_Point& Q2, const IntPolyh_Point& Q3,
                                              Standard_Real& theAngle) const;

  // Rewrites the couples array with every meeting pair of intersectable
  // triangles (by mesh 1 index, then mesh 2 index), marks their triangles
  // and answers the number of couples.  The couples array grows as needed;
  // the start points of an earlier run are dropped.
  Standard_EXPORT Standard_Integer TriangleCompare();

  // The points where the edge A B (vector D, local number EdgeIndex in its
  // triangle) of the mesh of surface 3 - TriSurfID meets the triangle
  // P1 P2 P3 (sides S1 S2 S3, unit normal N) of the mesh of TriSurfID.
  // Answers how many were written (0, 1 or 2) into SP1 and SP2, with the
  // mesh edges they lie on and their positions along them.
  Standard_EXPORT Standard_Integer TriangleEdgeContact2(
      const Standard_Integer TriSurfID, const Standard_Integer EdgeIndex, const IntPolyh_Triangle& Tri1,
      const IntPolyh_Triangle& Tri2, const IntPolyh_Point& P1, const IntPolyh_Point& P2, const IntPolyh_Point& P3,
      const IntPolyh_Point& S1, const IntPolyh_Point& S2, const IntPolyh_Point& S3, const IntPolyh_Point& A,
      const IntPolyh_Point& B, const IntPolyh_Point& D, const IntPolyh_Point& N, IntPolyh_StartPoint& SP1,
      IntPolyh_StartPoint& SP2) const;

  // The same geometry with local side numbers in the edge fields: the
  // crossing edge's number on surface 3 - TriSurfID, 1 .. 3 for a side and
  // 0 for a vertex of the triangle on TriSurfID.
  Standard_EXPORT Standard_Integer TriangleEdgeContact(
      const Standard_Integer TriSurfID, const Standard_Integer EdgeIndex, const IntPolyh_Point& P1,
      const IntPolyh_Point& P2, const IntPolyh_Point& P3, const IntPolyh_Point& S1, const IntPolyh_Point& S2,
      const IntPolyh_Point& S3, const IntPolyh_Point& A, const IntPolyh_Point& B, const IntPolyh_Point& D,
      const IntPolyh_Point& N, IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2) const;

  // The start points of the couple (T1, T2): 0, 1 or 2 distinct points in
  // SP1 and SP2, or 3 when more than two distinct points were met (the
  // first two are given).
  Standard_EXPORT Standard_Integer StartingPointsResearch2(const Standard_Integer T1, const Standard_Integer T2,
                                                           IntPolyh_StartPoint& SP1,
                                                           IntPolyh_StartPoint& SP2) const;
  Standard_EXPORT Standard_Integer StartingPointsResearch(const Standard_Integer T1, const Standard_Integer T2,
                                                          IntPolyh_StartPoint& SP1,
                                                          IntPolyh_StartPoint& SP2) const;

  // The start point of the couple (T1, T2) other than SPInit, by which a
  // walk entered it; 1 when SPNext received it.
  Standard_EXPORT Standard_Integer NextStartingPointsResearch2(const Standard_Integer     T1,
                                                               const Standard_Integer     T2,
                                                               const IntPolyh_StartPoint& SPInit,
                                                               IntPolyh_StartPoint&       SPNext) const;
  Standard_EXPORT Standard_Integer NextStartingPointsResearch(const Standard_Integer     T1,
                                                              const Standard_Integer     T2,
                                                              const IntPolyh_StartPoint& SPInit,
                                                              IntPolyh_StartPoint&       SPNext) const;

  // Stores the start points of every meeting pair into the start-point
  // array (which grows as needed) and answers their number.
  Standard_EXPORT Standard_Integer TriangleComparePSP();

  // Prints the start points of every couple that lie on edges of both
  // meshes.
  Standard_EXPORT void StartPointsCalcul() const;

  // Chains the start points of the couples not yet analysed into section
  // lines, appended to TSectionLines (an empty last line is reused), and
  // points at mesh vertices into TTangentZones (one point per zone, each
  // kept once).  Every couple used is flagged as analysed.  Answers 1.
  //
  // Each line grows from the start points of its first couple: from the
  // first point forward, across the mesh edge it lies on, appending at the
  // end, and from the second point (or, for a single point, across its
  // edge of mesh 2) backward, inserting at the front.  A walk ends at a
  // mesh boundary, at a couple already used, at a couple giving no other
  // point or more than one, and at a point at a vertex.
  Standard_EXPORT Standard_Integer StartPointsChain(IntPolyh_ArrayOfSectionLines& TSectionLines,
                                                    IntPolyh_ArrayOfStartPoints&  TTangentZones);

  // One step of a walk from SP, the last point found, across the mesh
  // edges SP lies on: takes the couple beyond them (flagged as analysed)
  // and answers 1 with its other point, carrying the couple's cosine, in
  // SPNext.  Otherwise answers 0, or, when SP lies on an edge of one mesh
  // only and the couple beyond holds two or three points other than SP,
  // that count (SPNext then receives only the couple).  The line, zones
  // and direction are not used.
  Standard_EXPORT Standard_Integer GetNextChainStartPoint(const IntPolyh_StartPoint&    SP,
                                                          IntPolyh_StartPoint&          SPNext,
                                                          IntPolyh_SectionLine&         MySectionLine,
                                                          IntPolyh_ArrayOfStartPoints&  TTangentZones,
                                                          const Standard_Boolean        Prepend);

  const IntPolyh_ArrayOfStartPoints& GetArrayOfStartPoints() const { return TStartPoints; }

  const IntPolyh_ArrayOfPoints& GetArrayOfPoints(const Standard_Integer SurfID) const
  {
    return SurfID == 1 ? TPoints1 : TPoints2;
  }
  const IntPolyh_ArrayOfEdges& GetArrayOfEdges(const Standard_Integer SurfID) const
  {
    return SurfID == 1 ? TEdges1 : TEdges2;
  }
  const IntPolyh_ArrayOfTriangles& GetArrayOfTriangles(const Standard_Integer SurfID) const
  {
    return SurfID == 1 ? TTriangles1 : TTriangles2;
  }
  IntPolyh_ArrayOfCouples& GetArrayOfCouples() { return TTrianglesContacts; }

  Bnd_Box GetBox(const Standard_Integer SurfID) const { return SurfID == 1 ? MyBox1 : MyBox2; }
  // Reads the bounds of the box; draws nothing.
  Standard_EXPORT void GetBoxDraw(const Standard_Integer SurfID) const;

  void             SetEnlargeZone(Standard_Boolean& EnlargeZone) { myEnlargeZone = EnlargeZone; }
  Standard_Boolean GetEnlargeZone() const { return myEnlargeZone; }

  Standard_Real GetMinDeflection(const Standard_Integer SurfID) const
  {
    return SurfID == 1 ? FlecheMin1 : FlecheMin2;
  }
  Standard_Real GetMaxDeflection(const Standard_Integer SurfID) const
  {
    return SurfID == 1 ? FlecheMax1 : FlecheMax2;
  }

private:
  void fillPoints(const Standard_Integer SurfID, const Standard_Boolean isShifted, const Standard_Boolean isShiftFwd,
                  const TColStd_Array1OfReal& Upars, const TColStd_Array1OfReal& Vpars);
  void regularParameters(const Standard_Integer SurfID, TColStd_Array1OfReal& Upars,
                         TColStd_Array1OfReal& Vpars) const;
  // Splits, in the order of the list, the listed triangles of one mesh that
  // are still intersectable and whose deflection exceeds theCriterion.
  void refineListed(const Standard_Integer SurfID, const TColStd_ListOfInteger& theList,
                    const Standard_Real theCriterion);

  // The six triangle/edge tests of the couple (T1, T2) merged into SP1 and
  // SP2; each test runs while fewer than theLimit points are known.  The
  // edges of mesh 2 numbered theSkipE2 and those of mesh 1 numbered
  // theSkipE1 are not tested.  theLastNb receives the number of points of
  // the last test run.
  Standard_Integer researchContacts(const Standard_Integer T1, const Standard_Integer T2,
                                    const Standard_Boolean isLinked, const Standard_Boolean isScratchShared,
                                    const Standard_Integer theLimit, const Standard_Integer theSkipE1,
                                    const Standard_Integer theSkipE2, IntPolyh_StartPoint& SP1,
                                    IntPolyh_StartPoint& SP2, Standard_Integer& theLastNb) const;

  Handle(Adaptor3d_HSurface) MaSurface1;
  Handle(Adaptor3d_HSurface) MaSurface2;
  Bnd_Box                    MyBox1;
  Bnd_Box                    MyBox2;
  Standard_Integer           NbSamplesU1;
  Standard_Integer           NbSamplesU2;
  Standard_Integer           NbSamplesV1;
  Standard_Integer           NbSamplesV2;
  Standard_Real              FlecheMax1;
  Standard_Real              FlecheMax2;
  Standard_Real              FlecheMin1;
  Standard_Real              FlecheMin2;
  IntPolyh_ArrayOfPoints     TPoints1;
  IntPolyh_ArrayOfPoints     TPoints2;
  IntPolyh_ArrayOfEdges      TEdges1;
  IntPolyh_ArrayOfEdges      TEdges2;
  IntPolyh_ArrayOfTriangles  TTriangles1;
  IntPolyh_ArrayOfTriangles  TTriangles2;
  IntPolyh_ArrayOfCouples    TTrianglesContacts;
  IntPolyh_ArrayOfStartPoints TStartPoints;
  Standard_Boolean           myEnlargeZone;
  // One sorter and one array of boxes to sort for the refinement and the
  // couple search, so that their storage is reused from one sorting to the
  // next.
  Bnd_BoundSortBox           mySorter;
  Handle(Bnd_HArray1OfBox)   mySortedBoxes;
};

#endif
