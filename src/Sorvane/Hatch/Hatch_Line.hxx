// A hatch line with its crossings, sorted by parameter on the line.
#ifndef Hatch_Line_HeaderFile
#define Hatch_Line_HeaderFile

#include <Hatch_LineForm.hxx>
#include <Hatch_SequenceOfParameter.hxx>
#include <gp_Lin2d.hxx>

class Hatch_Hatcher;

class Hatch_Line
{
public:
  DEFINE_STANDARD_ALLOC

  Hatch_Line() = default;
  Hatch_Line(const gp_Lin2d& L, const Hatch_LineForm T) : myLin(L), myForm(T) {}

  // Inserts the crossing in order; a held crossing closer than Tol (strictly)
  // cancels with it, and neither is kept.
  Standard_EXPORT void AddIntersection(const Standard_Real Par1, const Standard_Boolean Start,
                                       const Standard_Integer Index, const Standard_Real Par2,
                                       const Standard_Real Tol);

private:
  friend class Hatch_Hatcher;

  gp_Lin2d                  myLin;
  Hatch_LineForm            myForm = Hatch_ANYLINE;
  Hatch_SequenceOfParameter myInters;
};

#endif
