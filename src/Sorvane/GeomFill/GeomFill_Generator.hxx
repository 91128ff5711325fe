// A profiler that stacks its compatible curves into a surface of degree 1
// across them: U along the curves, curve i at V = i - 1.  It needs at least
// two curves.
#ifndef GeomFill_Generator_HeaderFile
#define GeomFill_Generator_HeaderFile

#include <GeomFill_Profiler.hxx>
#include <Geom_Surface.hxx>

class GeomFill_Generator : public GeomFill_Profiler
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_Generator();

  Standard_EXPORT void Perform(const Standard_Real PTol) override;

  //! The generated B-spline surface; null before Perform.
  const Handle(Geom_Surface)& Surface() const { return mySurface; }

private:
  Handle(Geom_Surface) mySurface;
};

#endif
