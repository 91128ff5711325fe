// How a sweep approximates its sections; both styles make the same surface.
#ifndef GeomFill_ApproxStyle_HeaderFile
#define GeomFill_ApproxStyle_HeaderFile

enum GeomFill_ApproxStyle
{
  GeomFill_SectionByPoles,
  GeomFill_SectionBySurface
};

#endif
