#include <Geom2dGcc_CurveTool.hxx>
