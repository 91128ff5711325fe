// The approximation of the sections of a pipe by one B-spline surface: the
// section-family approximation on the sweep section generator.
#ifndef GeomFill_AppSweep_HeaderFile
#define GeomFill_AppSweep_HeaderFile

#include <AppBlend_SectionApprox.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SweepSectionGenerator.hxx>

extern template class AppBlend_SectionApprox<GeomFill_SweepSectionGenerator, GeomFill_Line>;

class GeomFill_AppSweep : public AppBlend_SectionApprox<GeomFill_SweepSectionGenerator, GeomFill_Line>
{
public:
  using AppBlend_SectionApprox::AppBlend_SectionApprox;
  Standard_EXPORT ~GeomFill_AppSweep() override;
};

#endif
