#pragma once

// The postal-code web services, in the order of the choice list of the
// company configuration; the stored setting is the position.
enum class WebServiceCep { wsCorreios = 0, wsRepublicaVirtual = 1, wsCepLivre = 2, wsViaCep = 3 };
