#ifndef IntSurf_Situation_HeaderFile
#define IntSurf_Situation_HeaderFile
// The side on which a touching line stays.
enum IntSurf_Situation
{
  IntSurf_Inside,
  IntSurf_Outside,
  IntSurf_Unknown
};
#endif
