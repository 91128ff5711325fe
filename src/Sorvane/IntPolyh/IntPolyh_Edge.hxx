// An edge of one mesh: its two points, the triangles on either side (-1 on
// the mesh boundary) and an analysis flag; every index -1 by default.
#ifndef IntPolyh_Edge_HeaderFile
#define IntPolyh_Edge_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Macro.hxx>

// Points and triangles are held as indices into the arrays of the same mesh, so an edge means
// nothing without them.
class IntPolyh_Edge
{
public:
  DEFINE_STANDARD_ALLOC

  IntPolyh_Edge() noexcept : p1(-1), p2(-1), t1(-1), t2(-1), ia(-1) {}

  IntPolyh_Edge(const Standard_Integer a, const Standard_Integer b, const Standard_Integer c,
                const Standard_Integer d) noexcept
      : p1(a), p2(b), t1(c), t2(d), ia(-1)
  {
  }

  // The order of the two points gives the edge its direction: positions along it run from 0 here
  // to 1 at the second point, and triangles record whether their side runs the same way.
  Standard_Integer FirstPoint() const noexcept { return p1; }
  Standard_Integer SecondPoint() const noexcept { return p2; }
  // Crossing the edge from one of its triangles leads to the other one.
  Standard_Integer FirstTriangle() const noexcept { return t1; }
  Standard_Integer SecondTriangle() const noexcept { return t2; }
  Standard_Integer AnalysisFlag() const noexcept { return ia; }

  void SetFirstPoint(const Standard_Integer a) noexcept { p1 = a; }
  void SetSecondPoint(const Standard_Integer b) noexcept { p2 = b; }
  void SetFirstTriangle(const Standard_Integer c) noexcept { t1 = c; }
  void SetSecondTriangle(const Standard_Integer d) noexcept { t2 = d; }
  void SetAnalysisFlag(const Standard_Integer theFlag) noexcept { ia = theFlag; }

  Standard_EXPORT void Dump(const Standard_Integer i) const;

private:
  Standard_Integer p1, p2, t1, t2, ia;
};

#endif
