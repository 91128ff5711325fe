// Two meeting triangles, one of each mesh, with an analysed flag and the
// cosine of the angle between their normals (-2.0 while unknown).
#ifndef IntPolyh_Couple_HeaderFile
#define IntPolyh_Couple_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Macro.hxx>
#include <Standard_Real.hxx>

// The order of the two indices matters: the first is a triangle of mesh 1 and the second a
// triangle of mesh 2.
class IntPolyh_Couple
{
public:
  DEFINE_STANDARD_ALLOC

  IntPolyh_Couple() noexcept : t1(-1), t2(-1), ia(0), angle(-2.0) {}

  IntPolyh_Couple(const Standard_Integer a, const Standard_Integer b) noexcept
      : t1(a), t2(b), ia(0), angle(-2.0)
  {
  }

  Standard_Integer FirstValue() const noexcept { return t1; }
  Standard_Integer SecondValue() const noexcept { return t2; }
  // The chaining and MergeCouples() set 1 on a couple that is used up or is a duplicate, and they
  // pass over couples that carry it.
  Standard_Integer AnalyseFlagValue() const noexcept { return ia; }
  Standard_Real    AngleValue() const noexcept { return angle; }

  // Changes the pair alone: the flag and the angle keep their values from the former pair.
  void SetCoupleValue(const Standard_Integer a, const Standard_Integer b) noexcept
  {
    t1 = a;
    t2 = b;
  }
  void SetAnalyseFlag(const Standard_Integer theFlag) noexcept { ia = theFlag; }
  void SetAngleValue(const Standard_Real theAngle) noexcept { angle = theAngle; }

  Standard_EXPORT void Dump(const Standard_Integer i) const;

private:
  Standard_Integer t1, t2, ia;
  Standard_Real    angle;
};

#endif
