// The approximation of the sections of a skinning by one B-spline surface:
// the section-family approximation on the section generator of compatible
// curves.
#ifndef GeomFill_AppSurf_HeaderFile
#define GeomFill_AppSurf_HeaderFile

#include <AppBlend_SectionApprox.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>

extern template class AppBlend_SectionApprox<GeomFill_SectionGenerator, GeomFill_Line>;

class GeomFill_AppSurf : public AppBlend_SectionApprox<GeomFill_SectionGenerator, GeomFill_Line>
{
public:
  using AppBlend_SectionApprox::AppBlend_SectionApprox;
  Standard_EXPORT ~GeomFill_AppSurf() override;
};

#endif
