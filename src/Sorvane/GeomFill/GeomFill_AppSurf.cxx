/*
 * Instantiates the section approximation on GeomFill_SectionGenerator, matching the header's
 * extern template declaration.
 */
#include <GeomFill_AppSurf.hxx>

template class AppBlend_SectionApprox<GeomFill_SectionGenerator, GeomFill_Line>;

GeomFill_AppSurf::~GeomFill_AppSurf() = default;
